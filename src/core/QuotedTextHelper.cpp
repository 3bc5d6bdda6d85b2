#include "core/QuotedTextHelper.h"

#include "platform/base/Errors.h"

#include <QRegularExpression>

namespace quillmere {

namespace {
const QChar APOSTROPHE(u'\'');
}

QString QuotedTextHelper::quote(const QVariant &value)
{
    return APOSTROPHE + value.toString() + APOSTROPHE;
}

QString QuotedTextHelper::quoteText(const std::optional<QString> &text)
{
    if (!text)
        throw platform::NullValueError(QStringLiteral("No text to quote"));
    QString doubled = *text;
    doubled.replace(APOSTROPHE, QStringLiteral("''"));
    return APOSTROPHE + doubled + APOSTROPHE;
}

QString QuotedTextHelper::quoteBoolean(bool value)
{
    return quote(value ? QStringLiteral("true") : QStringLiteral("false"));
}

QString QuotedTextHelper::joinLines(const QString &text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\t]+"));
    QString result = text;
    return result.replace(lineBreaks, QStringLiteral(" "));
}

} // namespace quillmere
