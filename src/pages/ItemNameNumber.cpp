/*
 * Cuts the candidate digits out of a name in two ways and passes both through one strict check.
 */
#include "pages/ItemNameNumber.h"

namespace quillmere {

namespace {

std::optional<int> wholeNumber(const QString &digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    // Checked by hand because toInt would also accept a sign or surrounding spaces.
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    // Fails for digits beyond int, such as 99999999999, which gives none.
    const int value = digits.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

std::optional<int> ItemNameNumber::trailing(const QString &name)
{
    qsizetype start = name.size();
    while (start > 0 && name.at(start - 1) >= QLatin1Char('0') && name.at(start - 1) <= QLatin1Char('9'))
        --start;
    return wholeNumber(name.mid(start));
}

std::optional<int> ItemNameNumber::afterLastUnderscore(const QString &name)
{
    // Without an underscore lastIndexOf gives -1, so the cut starts at 0.
    return wholeNumber(name.mid(name.lastIndexOf(QLatin1Char('_')) + 1));
}

} // namespace quillmere
