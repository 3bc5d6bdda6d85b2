/*
 * Checks the whole text at each edit, so "1.5" passes and "1.5." fails at its second point.
 */
#include "wizards/DecimalVerifyListener.h"

namespace quillmere {

DecimalVerifyListener::DecimalVerifyListener(QObject *parent)
    : QValidator(parent)
{ }

QValidator::State DecimalVerifyListener::validate(QString &input, int &position) const
{
    (void)position;
    int separators = 0;
    for (const QChar c : input) {
        if (c == QLatin1Char('.')) {
            if (++separators > 1)
                return Invalid;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return Invalid;
        }
    }
    // Empty text is Acceptable too, so the field can be cleared.
    return input == QLatin1String(".") ? Intermediate : Acceptable;
}

} // namespace quillmere
