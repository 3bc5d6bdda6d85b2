#include "wizards/DigitVerifyListener.h"

#include <algorithm>

namespace quillmere {

DigitVerifyListener::DigitVerifyListener(QObject *parent)
    : QValidator(parent)
{ }

QValidator::State DigitVerifyListener::validate(QString &input, int &position) const
{
    (void)position;
    const bool digitsOnly = std::all_of(input.cbegin(), input.cend(),
        [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    return digitsOnly ? Acceptable : Invalid;
}

} // namespace quillmere
