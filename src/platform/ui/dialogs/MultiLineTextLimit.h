#pragma once

#include <QObject>

class QPlainTextEdit;
class QTextEdit;

namespace quillmere::platform {

// Holds a multi-line text field to a maximum number of characters, as a
// single-line field's maximum length does: text typed or pasted beyond the
// limit is cut off, and text set by the program is cut to the limit too.
// Belongs to the field it limits.
class MultiLineTextLimit : public QObject
{
    Q_OBJECT

public:
    static MultiLineTextLimit *apply(QPlainTextEdit *field, int limit);
    static MultiLineTextLimit *apply(QTextEdit *field, int limit);

    int limit() const { return m_limit; }

private:
    MultiLineTextLimit(QObject *field, int limit);
    template<typename Field>
    void enforce(Field *field);

    int m_limit;
    bool m_enforcing = false;
};

} // namespace quillmere::platform
