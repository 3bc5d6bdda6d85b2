#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace quillmere {

// Texts in single quotes, for messages and exported text. Statements never
// take these: their values are always bound.
class QuotedTextHelper
{
public:
    QuotedTextHelper() = delete;

    // The value's text between apostrophes, as it stands.
    static QString quote(const QVariant &value);
    // The text between apostrophes with every apostrophe inside doubled, as an
    // SQL literal is written. NullValueError for an absent text.
    static QString quoteText(const std::optional<QString> &text);
    // 'true' or 'false'.
    static QString quoteBoolean(bool value);
    // Every run of line breaks and tabs becomes one space, so that a
    // multi-line text fits on one line.
    static QString joinLines(const QString &text);
};

} // namespace quillmere
