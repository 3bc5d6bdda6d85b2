#pragma once

#include <QValidator>

#include <optional>

namespace quillmere {

// Keeps an amount field to a signed decimal number while it is typed: the
// field may be empty or hold a lone "-" on the way to a number, else the text
// must read as a decimal number ("-1.5", "2", ".5"); any other edit ("1a",
// "1e5", "--") is refused whole.
class SignedDecimalVerifyListener : public QValidator
{
    Q_OBJECT

public:
    explicit SignedDecimalVerifyListener(QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;
    // The value of a finished field: nothing for an empty field or a lone "-".
    static std::optional<double> valueOf(const QString &text);
};

} // namespace quillmere
