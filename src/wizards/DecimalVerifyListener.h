#pragma once

#include <QValidator>

namespace quillmere {

// Keeps a text field to a non-negative decimal number written with digits
// and at most one '.', which may also lead ("0.5" or ".5"); no sign, blank,
// exponent or other separator. An edit that breaks the form is refused whole;
// a field holding only "." is not yet a number. Holds no state.
class DecimalVerifyListener : public QValidator
{
    Q_OBJECT

public:
    explicit DecimalVerifyListener(QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;
};

} // namespace quillmere
