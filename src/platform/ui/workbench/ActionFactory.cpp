#include "platform/ui/workbench/ActionFactory.h"

#include "platform/ui/workbench/StandardCommands.h"
#include "platform/ui/workbench/WorkbenchWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

namespace quillmere::platform {

namespace {

struct Entry
{
    const char *commandId;
    const char *label;
    QKeySequence::StandardKey key;
    QAction::MenuRole role;
};

Entry entryOf(ActionFactory::Action action)
{
    using A = ActionFactory::Action;
    switch (action) {
    case A::About:
        return { StandardCommands::ABOUT, QT_TRANSLATE_NOOP("ActionFactory", "&About"),
            QKeySequence::UnknownKey, QAction::AboutRole };
    case A::Quit:
        return { StandardCommands::QUIT, QT_TRANSLATE_NOOP("ActionFactory", "&Quit"),
            QKeySequence::Quit, QAction::QuitRole };
    case A::Cut:
        return { StandardCommands::CUT, QT_TRANSLATE_NOOP("ActionFactory", "Cu&t"),
            QKeySequence::Cut, QAction::NoRole };
    case A::Copy:
        return { StandardCommands::COPY, QT_TRANSLATE_NOOP("ActionFactory", "&Copy"),
            QKeySequence::Copy, QAction::NoRole };
    case A::Paste:
        return { StandardCommands::PASTE, QT_TRANSLATE_NOOP("ActionFactory", "&Paste"),
            QKeySequence::Paste, QAction::NoRole };
    case A::Delete:
        return { StandardCommands::DELETE, QT_TRANSLATE_NOOP("ActionFactory", "&Delete"),
            QKeySequence::Delete, QAction::NoRole };
    case A::Save:
        return { StandardCommands::SAVE, QT_TRANSLATE_NOOP("ActionFactory", "&Save"),
            QKeySequence::Save, QAction::NoRole };
    case A::SaveAll:
        return { StandardCommands::SAVE_ALL, QT_TRANSLATE_NOOP("ActionFactory", "Save A&ll"),
            QKeySequence::UnknownKey, QAction::NoRole };
    case A::Undo:
        return { StandardCommands::UNDO, QT_TRANSLATE_NOOP("ActionFactory", "&Undo"),
            QKeySequence::Undo, QAction::NoRole };
    case A::Redo:
        return { StandardCommands::REDO, QT_TRANSLATE_NOOP("ActionFactory", "&Redo"),
            QKeySequence::Redo, QAction::NoRole };
    }
    return { StandardCommands::ABOUT, "", QKeySequence::UnknownKey, QAction::NoRole };
}

} // namespace

QAction *ActionFactory::create(Action action, WorkbenchWindow *window)
{
    const Entry entry = entryOf(action);
    QAction *created = window->createCommandAction(QString::fromLatin1(entry.commandId),
        QCoreApplication::translate("ActionFactory", entry.label), {}, window);
    created->setObjectName(QString::fromLatin1(entry.commandId));
    created->setMenuRole(entry.role);
    if (action == Action::SaveAll)
        created->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    else if (entry.key != QKeySequence::UnknownKey)
        created->setShortcuts(entry.key);
    // Text fields handle their own edit keys; the window's shortcut only
    // applies where no focused widget takes the key.
    created->setShortcutContext(Qt::WindowShortcut);
    return created;
}

QString ActionFactory::commandId(Action action)
{
    return QString::fromLatin1(entryOf(action).commandId);
}

} // namespace quillmere::platform
