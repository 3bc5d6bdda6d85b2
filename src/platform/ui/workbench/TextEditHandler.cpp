#include "platform/ui/workbench/TextEditHandler.h"

#include "platform/ui/workbench/FocusedTextSourceProvider.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quillmere::platform {

namespace {

template<typename Edit>
void apply(Edit *edit, TextEditHandler::Operation operation)
{
    using Operation = TextEditHandler::Operation;
    switch (operation) {
    case Operation::Cut:
        edit->cut();
        break;
    case Operation::Copy:
        edit->copy();
        break;
    case Operation::Paste:
        edit->paste();
        break;
    case Operation::Delete:
        if constexpr (std::is_same_v<Edit, QLineEdit>)
            edit->del();
        else
            edit->textCursor().removeSelectedText();
        break;
    case Operation::Undo:
        edit->undo();
        break;
    case Operation::Redo:
        edit->redo();
        break;
    }
}

bool flag(const EvaluationContext &context, const char *name)
{
    return context.variable(QString::fromLatin1(name)).toBool();
}

} // namespace

void TextEditHandler::execute(const ExecutionEvent &)
{
    QWidget *field = FocusedTextSourceProvider::focusedTextField();
    if (auto *line = qobject_cast<QLineEdit *>(field))
        apply(line, m_operation);
    else if (auto *text = qobject_cast<QTextEdit *>(field))
        apply(text, m_operation);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        apply(plain, m_operation);
}

bool TextEditHandler::isEnabled(const EvaluationContext &context) const
{
    using Provider = FocusedTextSourceProvider;
    switch (m_operation) {
    case Operation::Cut:
    case Operation::Delete:
        return flag(context, Provider::TEXT_SELECTED) && flag(context, Provider::TEXT_EDITABLE);
    case Operation::Copy:
        return flag(context, Provider::TEXT_SELECTED);
    case Operation::Paste:
        return flag(context, Provider::CLIPBOARD_TEXT) && flag(context, Provider::TEXT_EDITABLE);
    case Operation::Undo:
        return flag(context, Provider::TEXT_UNDO);
    case Operation::Redo:
        return flag(context, Provider::TEXT_REDO);
    }
    return false;
}

} // namespace quillmere::platform
