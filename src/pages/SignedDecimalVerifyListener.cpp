/*
 * Checks signed decimal input in two places with one pattern: validate() judges the raw text while
 * it is typed, and valueOf() turns the finished text into a number.
 */
#include "pages/SignedDecimalVerifyListener.h"

#include <QRegularExpression>

#include <optional>

namespace quillmere {

namespace {

// An optional minus, digits with at most one point; no exponent, blank or sign elsewhere.
const QRegularExpression &decimalForm()
{
    static const QRegularExpression form(QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    return form;
}

} // namespace

SignedDecimalVerifyListener::SignedDecimalVerifyListener(QObject *parent)
    : QValidator(parent)
{ }

QValidator::State SignedDecimalVerifyListener::validate(QString &input, int &position) const
{
    (void)position;
    // Typing "-1.5" passes through "" and "-", which the pattern does not match.
    if (input.isEmpty() || input == QLatin1String("-"))
        return Intermediate;
    return decimalForm().match(input).hasMatch() ? Acceptable : Invalid;
}

std::optional<double> SignedDecimalVerifyListener::valueOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Unlike validate(), this trims first, so " 2 " gives 2.
    if (trimmed.isEmpty() || trimmed == QLatin1String("-") || !decimalForm().match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // A number too large for a double also gives nothing.
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace quillmere
