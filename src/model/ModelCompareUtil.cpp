/*
 * Provides the comparisons that record classes build on. Equality and ordering treat absence
 * differently: equality gives an answer for absent values, while each ordering first passes both
 * keys through requireKeys and throws if one is missing. The file-local templates hold the shared
 * rules, and the public methods fix the types.
 */
#include "model/ModelCompareUtil.h"

#include "platform/base/Errors.h"
#include "platform/base/JavaText.h"

namespace quillmere {

namespace {

template<typename T>
bool equalValues(const std::optional<T> &a, const std::optional<T> &b)
{
    // Reached when at least one side is absent, so the result is true only if both are. Absent
    // against 0 is false.
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

template<typename T>
void requireKeys(const std::optional<T> &a, const std::optional<T> &b)
{
    // Must run before the keys are dereferenced, as the orderings read them without a further
    // check.
    if (!a || !b)
        throw platform::NullValueError(QStringLiteral("Ordering key is absent"));
}

template<typename T>
int threeWay(const T &a, const T &b)
{
    // Compares instead of subtracting, because a difference can overflow: for -2147483648 and 1
    // this returns -1, while the int subtraction would be out of range.
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

bool ModelCompareUtil::equalBooleans(const std::optional<bool> &a, const std::optional<bool> &b)
{
    return equalValues(a, b);
}

bool ModelCompareUtil::equalShorts(const std::optional<int16_t> &a, const std::optional<int16_t> &b)
{
    return equalValues(a, b);
}

bool ModelCompareUtil::equalDoubles(const std::optional<double> &a, const std::optional<double> &b)
{
    return equalValues(a, b);
}

bool ModelCompareUtil::equalFloats(const std::optional<float> &a, const std::optional<float> &b)
{
    return equalValues(a, b);
}

bool ModelCompareUtil::equalIntegers(
    const std::optional<int32_t> &a, const std::optional<int32_t> &b)
{
    return equalValues(a, b);
}

bool ModelCompareUtil::samePresentInteger(
    const std::optional<int32_t> &a, const std::optional<int32_t> &b)
{
    return a && b && *a == *b;
}

bool ModelCompareUtil::equalTexts(const std::optional<QString> &a, const std::optional<QString> &b)
{
    // QString's == compares UTF-16 units; the optional keeps absent apart from empty.
    return equalValues(a, b);
}

bool ModelCompareUtil::equalObjects(const platform::Object *a, const platform::Object *b)
{
    // The same pointer passed twice still goes through equals; only null is settled here.
    if (!a || !b)
        return !a && !b;
    return a->equals(b);
}

int ModelCompareUtil::compareTexts(const std::optional<QString> &a, const std::optional<QString> &b)
{
    requireKeys(a, b);
    return platform::JavaText::compare(*a, *b);
}

int ModelCompareUtil::compareTextsIgnoreCase(
    const std::optional<QString> &a, const std::optional<QString> &b)
{
    requireKeys(a, b);
    return platform::JavaText::compareToIgnoreCase(*a, *b);
}

int ModelCompareUtil::compareIntegers(
    const std::optional<int32_t> &a, const std::optional<int32_t> &b)
{
    requireKeys(a, b);
    return threeWay(*a, *b);
}

int ModelCompareUtil::compareDateTimes(
    const std::optional<QDateTime> &a, const std::optional<QDateTime> &b)
{
    requireKeys(a, b);
    // Compares instants in milliseconds, so the same moment expressed in two time zones gives 0.
    return threeWay(a->toMSecsSinceEpoch(), b->toMSecsSinceEpoch());
}

int ModelCompareUtil::compareDates(const std::optional<QDate> &a, const std::optional<QDate> &b)
{
    requireKeys(a, b);
    // The day number is one integer per calendar day, which spares comparing year, month and day
    // in turn.
    return threeWay(a->toJulianDay(), b->toJulianDay());
}

} // namespace quillmere
