#include "platform/ui/dialogs/MultiLineTextLimit.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace quillmere::platform {

MultiLineTextLimit::MultiLineTextLimit(QObject *field, int limit)
    : QObject(field)
    , m_limit(std::max(0, limit))
{ }

MultiLineTextLimit *MultiLineTextLimit::apply(QPlainTextEdit *field, int limit)
{
    auto *textLimit = new MultiLineTextLimit(field, limit);
    connect(field, &QPlainTextEdit::textChanged, textLimit,
        [textLimit, field]() { textLimit->enforce(field); });
    textLimit->enforce(field);
    return textLimit;
}

MultiLineTextLimit *MultiLineTextLimit::apply(QTextEdit *field, int limit)
{
    auto *textLimit = new MultiLineTextLimit(field, limit);
    connect(field, &QTextEdit::textChanged, textLimit,
        [textLimit, field]() { textLimit->enforce(field); });
    textLimit->enforce(field);
    return textLimit;
}

template<typename Field>
void MultiLineTextLimit::enforce(Field *field)
{
    if (m_enforcing)
        return;
    const QString text = field->toPlainText();
    if (text.size() <= m_limit)
        return;
    m_enforcing = true;
    // Cut the characters just entered (before the cursor), so that typing in
    // the middle of a full field changes nothing; text set by the program
    // leaves the cursor at the start and loses its end.
    QTextCursor cursor = field->textCursor();
    const int excess = static_cast<int>(text.size()) - m_limit;
    const int start = cursor.position() >= excess ? cursor.position() - excess : m_limit;
    cursor.setPosition(start);
    cursor.setPosition(start + excess, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    field->setTextCursor(cursor);
    m_enforcing = false;
}

} // namespace quillmere::platform
