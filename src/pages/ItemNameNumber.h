#pragma once

#include <QString>

#include <optional>

namespace quillmere {

// Reads the counting number out of the names that the entry editor's pages
// give their new items, so that a new name never repeats an old one.
class ItemNameNumber
{
public:
    ItemNameNumber() = delete;

    // The whole number that ends the name ("Dated_12 #3" gives 3); none when
    // the name does not end in a digit or the number does not fit.
    static std::optional<int> trailing(const QString &name);
    // The whole number after the name's last underscore ("Item_12" gives 12,
    // a name without an underscore is read whole); none when that is no number.
    static std::optional<int> afterLastUnderscore(const QString &name);
};

} // namespace quillmere
