#pragma once

#include <QValidator>

namespace quillmere {

// Keeps a text field to the digits 0 to 9: an edit that would put any other
// character into the field (typed or pasted) is refused whole, and a deletion
// is always allowed. Holds no state beyond its option, so one instance may
// serve several fields.
class DigitVerifyListener : public QValidator
{
    Q_OBJECT

public:
    explicit DigitVerifyListener(QObject *parent = nullptr);
    // With alsoLetters, letters pass too (any script), still nothing else.
    DigitVerifyListener(bool alsoLetters, QObject *parent);

    State validate(QString &input, int &position) const override;

private:
    bool m_alsoLetters = false;
};

} // namespace quillmere
