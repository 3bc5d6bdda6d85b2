#pragma once

#include "platform/ui/workbench/AbstractSourceProvider.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace quillmere::platform {

// Publishes the state of the focused text field and the clipboard, so that cut,
// copy, paste, delete, undo and redo are enabled exactly when they can act.
// Text fields are QLineEdit, QTextEdit, QPlainTextEdit and editable combo boxes.
//
// Only one provider decides a command at a time: while a form editor is active,
// its own cut, copy and paste handlers serve those commands, enabled from the
// form editors' edit-state provider, which the editor's text fields keep; this
// provider decides everywhere else.
class FocusedTextSourceProvider : public AbstractSourceProvider
{
    Q_OBJECT

public:
    static constexpr const char *TEXT_SELECTED = "quillmere.text.selected";
    static constexpr const char *TEXT_EDITABLE = "quillmere.text.editable";
    static constexpr const char *TEXT_UNDO = "quillmere.text.undoAvailable";
    static constexpr const char *TEXT_REDO = "quillmere.text.redoAvailable";
    static constexpr const char *CLIPBOARD_TEXT = "quillmere.clipboard.hasText";

    FocusedTextSourceProvider();
    ~FocusedTextSourceProvider() override;

    QStringList getProvidedSourceNames() const override;
    QVariantHash getCurrentState() const override;

    // The text field that has the focus, or null (a combo box gives its line edit).
    static QWidget *focusedTextField();

private:
    void follow(QWidget *widget);
    void refresh();

    QPointer<QWidget> m_field;
    std::vector<QMetaObject::Connection> m_fieldConnections;
    QVariantHash m_state;
};

} // namespace quillmere::platform
