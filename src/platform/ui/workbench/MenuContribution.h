#pragma once

#include <QHash>
#include <QKeySequence>
#include <QString>

namespace quillmere::platform {

// One entry of the menu and tool-bar table: a sub-menu, a command item or a
// separator, placed at a location. Locations: MENU_BAR for the menus of the
// menu bar, "menu:<menu id>" inside a menu, TOOL_BAR for the window's tool
// bar, "popup:<menu id>" for a context menu registered by a part's site.
struct MenuContribution
{
    enum class Kind { Menu, Command, Separator };

    static constexpr const char *MENU_BAR = "menu:bar";
    static constexpr const char *TOOL_BAR = "toolbar:main";

    Kind kind = Kind::Command;
    QString location;
    // The menu's id (Menu) or the command's id (Command).
    QString id;
    QString label;
    QHash<QString, QString> parameters;
    QKeySequence shortcut;
    QString iconName;
    QString toolTip;

    static MenuContribution menu(const QString &location, const QString &id, const QString &label)
    {
        MenuContribution entry;
        entry.kind = Kind::Menu;
        entry.location = location;
        entry.id = id;
        entry.label = label;
        return entry;
    }
    static MenuContribution command(const QString &location, const QString &commandId,
        const QString &label, QHash<QString, QString> parameters = {}, QKeySequence shortcut = {})
    {
        MenuContribution entry;
        entry.location = location;
        entry.id = commandId;
        entry.label = label;
        entry.parameters = std::move(parameters);
        entry.shortcut = std::move(shortcut);
        return entry;
    }
    static MenuContribution separator(const QString &location)
    {
        MenuContribution entry;
        entry.kind = Kind::Separator;
        entry.location = location;
        return entry;
    }
};

} // namespace quillmere::platform
