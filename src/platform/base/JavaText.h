#pragma once

#include <QString>

#include <cstdint>

namespace quillmere::platform {

// Text rules that the stored data and the orderings were defined with: trimming
// strips every code unit up to U+0020, comparisons go by UTF-16 code unit.
class JavaText
{
public:
    JavaText() = delete;

    // Strips leading and trailing code units <= U+0020 (not other Unicode spaces).
    static QString trim(const QString &text);

    // Code unit by code unit; negative, zero or positive.
    static int compare(const QString &a, const QString &b);

    // Per code unit: equal, or equal after upper-casing both, or equal after
    // lower-casing the upper-cased units; else the difference of the latter.
    static int compareToIgnoreCase(const QString &a, const QString &b);

    // An optional sign and decimal digits (any Unicode decimal digit), in the
    // 32-bit range; NumberFormatError otherwise. Surrounding blanks are an error.
    static int32_t parseInt(const QString &text);

    // Decimal or hexadecimal floating-point text, "NaN", "Infinity", with an
    // optional sign and type suffix (f, F, d, D); blanks <= U+0020 around it are
    // ignored. NumberFormatError otherwise.
    static double parseDouble(const QString &text);
};

} // namespace quillmere::platform
