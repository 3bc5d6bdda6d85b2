#include "platform/ui/workbench/FocusedTextSourceProvider.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quillmere::platform {

namespace {

QWidget *textFieldOf(QWidget *widget)
{
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->isEditable() ? combo->lineEdit() : nullptr;
    if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget)
        || qobject_cast<QPlainTextEdit *>(widget))
        return widget;
    return nullptr;
}

bool clipboardHasText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

} // namespace

FocusedTextSourceProvider::FocusedTextSourceProvider()
{
    connect(
        qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { refresh(); });
    follow(QApplication::focusWidget());
}

FocusedTextSourceProvider::~FocusedTextSourceProvider()
{
    for (const auto &connection : m_fieldConnections)
        disconnect(connection);
}

QStringList FocusedTextSourceProvider::getProvidedSourceNames() const
{
    return { QString::fromLatin1(TEXT_SELECTED), QString::fromLatin1(TEXT_EDITABLE),
        QString::fromLatin1(TEXT_UNDO), QString::fromLatin1(TEXT_REDO),
        QString::fromLatin1(CLIPBOARD_TEXT) };
}

QVariantHash FocusedTextSourceProvider::getCurrentState() const
{
    return m_state;
}

QWidget *FocusedTextSourceProvider::focusedTextField()
{
    return textFieldOf(QApplication::focusWidget());
}

void FocusedTextSourceProvider::follow(QWidget *widget)
{
    for (const auto &connection : m_fieldConnections)
        disconnect(connection);
    m_fieldConnections.clear();
    m_field = textFieldOf(widget);
    auto changed = [this] { refresh(); };
    if (auto *line = qobject_cast<QLineEdit *>(m_field)) {
        m_fieldConnections.push_back(connect(line, &QLineEdit::selectionChanged, this, changed));
        m_fieldConnections.push_back(connect(line, &QLineEdit::textChanged, this, changed));
    } else if (auto *text = qobject_cast<QTextEdit *>(m_field)) {
        m_fieldConnections.push_back(connect(text, &QTextEdit::selectionChanged, this, changed));
        m_fieldConnections.push_back(connect(text, &QTextEdit::textChanged, this, changed));
        m_fieldConnections.push_back(connect(text, &QTextEdit::undoAvailable, this, changed));
        m_fieldConnections.push_back(connect(text, &QTextEdit::redoAvailable, this, changed));
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(m_field)) {
        m_fieldConnections.push_back(
            connect(plain, &QPlainTextEdit::selectionChanged, this, changed));
        m_fieldConnections.push_back(connect(plain, &QPlainTextEdit::textChanged, this, changed));
        m_fieldConnections.push_back(connect(plain, &QPlainTextEdit::undoAvailable, this, changed));
        m_fieldConnections.push_back(connect(plain, &QPlainTextEdit::redoAvailable, this, changed));
    }
    refresh();
}

void FocusedTextSourceProvider::refresh()
{
    bool selected = false;
    bool editable = false;
    bool undo = false;
    bool redo = false;
    if (auto *line = qobject_cast<QLineEdit *>(m_field)) {
        selected = line->hasSelectedText();
        editable = !line->isReadOnly();
        undo = editable && line->isUndoAvailable();
        redo = editable && line->isRedoAvailable();
    } else if (auto *text = qobject_cast<QTextEdit *>(m_field)) {
        selected = text->textCursor().hasSelection();
        editable = !text->isReadOnly();
        undo = editable && text->document()->isUndoAvailable();
        redo = editable && text->document()->isRedoAvailable();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(m_field)) {
        selected = plain->textCursor().hasSelection();
        editable = !plain->isReadOnly();
        undo = editable && plain->document()->isUndoAvailable();
        redo = editable && plain->document()->isRedoAvailable();
    }
    const QVariantHash state {
        { QString::fromLatin1(TEXT_SELECTED), selected },
        { QString::fromLatin1(TEXT_EDITABLE), editable },
        { QString::fromLatin1(TEXT_UNDO), undo },
        { QString::fromLatin1(TEXT_REDO), redo },
        { QString::fromLatin1(CLIPBOARD_TEXT), clipboardHasText() },
    };
    const QVariantHash previous = std::exchange(m_state, state);
    for (auto it = state.constBegin(); it != state.constEnd(); ++it) {
        if (previous.value(it.key()) != it.value())
            fireSourceChanged(0, it.key(), it.value());
    }
}

} // namespace quillmere::platform
