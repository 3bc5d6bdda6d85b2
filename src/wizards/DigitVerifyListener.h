#pragma once

#include <QValidator>

namespace quillmere {

// Keeps a text field to the digits 0 to 9: an edit that would put any other
// character into the field (typed or pasted) is refused whole, and a deletion
// is always allowed. Holds no state, so one instance may serve several fields.
class DigitVerifyListener : public QValidator
{
    Q_OBJECT

public:
    explicit DigitVerifyListener(QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;
};

} // namespace quillmere
