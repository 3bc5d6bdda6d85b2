/*
 * Holds two enumerations to one contract: fixed order, ordinals from zero, and lookup by exact
 * name. The checks are written once as a template, and a small adapter per enumeration gives it
 * the functions to call. An unknown name and a null name must fail with different exceptions.
 */
#include "model/FirstCategory.h"
#include "model/SecondCategory.h"
#include "platform/base/Errors.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quillmere {
namespace {

// Both enumerations: the constants in order, each found again by its name, and
// the names that find none.
template<typename E, typename Helpers>
void expectEnumeration(const std::vector<E> &order, const QStringList &names)
{
    EXPECT_EQ(Helpers::values(), order);
    // Both lists are walked with one index, so names needs at least as many entries as order.
    for (int i = 0; i < int(order.size()); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        EXPECT_EQ(Helpers::ordinal(order[i]), i);
        EXPECT_EQ(Helpers::name(order[i]), names[i]);
        EXPECT_EQ(Helpers::valueOf(names[i]), order[i]);
    }
    // These differ from a real name by case, by a space before or after, or by being empty, so
    // lookup may neither trim nor fold case. "FIFTH" lies beyond the end of both enumerations.
    for (const char *unknown : { "first", " FIRST", "FIRST ", "", "FIFTH" }) {
        SCOPED_TRACE(unknown);
        EXPECT_THROW(Helpers::valueOf(QString::fromLatin1(unknown)), std::invalid_argument);
    }
    // A null name is a different error from an empty one, which is in the list above.
    EXPECT_THROW(Helpers::valueOf(std::nullopt), platform::NullValueError);
}

// Lets the template reach this enumeration through a type argument; valueOf takes an optional so
// that the null name can be passed too.
struct FirstHelpers
{
    static std::vector<FirstCategory> values() { return FirstCategories::values(); }
    static int ordinal(FirstCategory v) { return FirstCategories::ordinal(v); }
    static QString name(FirstCategory v) { return FirstCategories::name(v); }
    static FirstCategory valueOf(const std::optional<QString> &n)
    {
        return FirstCategories::valueOf(n);
    }
};

struct SecondHelpers
{
    static std::vector<SecondCategory> values() { return SecondCategories::values(); }
    static int ordinal(SecondCategory v) { return SecondCategories::ordinal(v); }
    static QString name(SecondCategory v) { return SecondCategories::name(v); }
    static SecondCategory valueOf(const std::optional<QString> &n)
    {
        return SecondCategories::valueOf(n);
    }
};

TEST(CategoriesTest, constantsComeInOrderAndAreFoundByTheirExactNamesOnly)
{
    {
        // The trace names the enumeration, since both blocks fail on the same template lines.
        SCOPED_TRACE("FirstCategory");
        expectEnumeration<FirstCategory, FirstHelpers>(
            { FirstCategory::FIRST, FirstCategory::SECOND, FirstCategory::THIRD,
                FirstCategory::FOURTH },
            { "FIRST", "SECOND", "THIRD", "FOURTH" });
    }
    {
        SCOPED_TRACE("SecondCategory");
        expectEnumeration<SecondCategory, SecondHelpers>(
            { SecondCategory::FIRST, SecondCategory::SECOND, SecondCategory::THIRD },
            { "FIRST", "SECOND", "THIRD" });
    }
}

} // namespace
} // namespace quillmere
