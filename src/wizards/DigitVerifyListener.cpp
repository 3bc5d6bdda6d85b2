/*
 * Accepts or refuses the whole text by testing each character, with no intermediate state.
 */
#include "wizards/DigitVerifyListener.h"

#include <algorithm>

namespace quillmere {

DigitVerifyListener::DigitVerifyListener(QObject *parent)
    : QValidator(parent)
{ }

DigitVerifyListener::DigitVerifyListener(bool alsoLetters, QObject *parent)
    : QValidator(parent)
    , m_alsoLetters(alsoLetters)
{ }

QValidator::State DigitVerifyListener::validate(QString &input, int &position) const
{
    (void)position;
    // all_of is true for empty text, so a field can be cleared; "12a" passes only with
    // m_alsoLetters.
    const bool digitsOnly = std::all_of(input.cbegin(), input.cend(),
        [this](QChar c) {
            return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (m_alsoLetters && c.isLetter());
        });
    return digitsOnly ? Acceptable : Invalid;
}

} // namespace quillmere
