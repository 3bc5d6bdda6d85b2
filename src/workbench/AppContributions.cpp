/*
 * Describes the program's commands, handlers, views, editors, perspectives, menus and preference
 * pages as tables and hands them to the workbench. Each table is a function that builds its rows
 * when called, and AppContributions::install calls them in turn and registers the results. The
 * tables refer to each other by string ids: a menu entry names a command, and a submenu's id is
 * the place its own entries go to. Views, editors, perspectives and preference pages are
 * registered as factories, so no part is created during installation.
 */
#include "workbench/AppContributions.h"

#include "core/AppActivator.h"
#include "editors/EditStateSourceProvider.h"
#include "editors/ColumnTableFormEditor.h"
#include "editors/EntryFormEditor.h"
#include "editors/RecordTreeFormEditor.h"
#include "editors/SecondaryFormEditor.h"
#include "editors/SummaryFormEditor.h"
#include "editors/TwoPageFormEditor.h"
#include "editors/ThreePageFormEditor.h"
#include "editors/ValueListKind.h"
#include "model/AppConstants.h"
#include "platform/ui/workbench/CommandService.h"
#include "platform/ui/workbench/EditorPart.h"
#include "platform/ui/workbench/HandlerUtil.h"
#include "platform/ui/workbench/MenuContribution.h"
#include "platform/ui/workbench/PreferenceNode.h"
#include "platform/ui/workbench/PreferencePage.h"
#include "platform/ui/workbench/SourceProviderService.h"
#include "platform/ui/workbench/StandardCommands.h"
#include "platform/ui/workbench/StructuredSelection.h"
#include "platform/ui/workbench/ViewPart.h"
#include "platform/ui/workbench/Workbench.h"
#include "workbench/AppPerspectiveFactory.h"
#include "workbench/BackupDatabaseHandler.h"
#include "workbench/BulkRecordHandler.h"
#include "workbench/CloseWindowHandler.h"
#include "workbench/DatabaseTaskHandler.h"
#include "workbench/DeleteRecordHandler.h"
#include "workbench/DeleteTextHandler.h"
#include "workbench/DisplayOptionsPreferencePage.h"
#include "workbench/EditSelectionHandler.h"
#include "workbench/EmptyHandler.h"
#include "workbench/FolderPerspectiveFactory.h"
#include "workbench/GroupedRecordViewA.h"
#include "workbench/GroupedRecordViewB.h"
#include "workbench/ModelListViewA.h"
#include "workbench/ModelListViewB.h"
#include "workbench/NameEntryHandler.h"
#include "workbench/OpenHelpResourceHandler.h"
#include "workbench/OpenWizardHandler.h"
#include "workbench/RecordSelectionPreferencePage.h"
#include "workbench/SelectionTrackingView.h"
#include "workbench/UpdateCheckHandler.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>

#include <memory>
#include <vector>

namespace quillmere {

namespace {

using platform::MenuContribution;

// The functions here belong to no QObject, so the translation context is given by hand. The text
// is translated at the time of the call, so a translator installed after install does not change
// labels already built.
QString tr(const char *text)
{
    return QCoreApplication::translate("AppContributions", text);
}

// Turns the constants' Latin-1 ids into the QString form that the platform's descriptors take.
QString id(const char *text)
{
    return QString::fromLatin1(text);
}

// Gives the location string for entries inside a menu, as opposed to the bare id with which the
// menu itself is created. An id "x" becomes "menu:x", so a submenu is declared with id(x) and
// filled through menu(x).
QString menu(const char *menuId)
{
    return QStringLiteral("menu:") + id(menuId);
}

// --- rows -------------------------------------------------------------------------------------

struct HandlerRow
{
    // Only the pointer is kept, so it must refer to text that lasts, such as a constant; install
    // converts it with id.
    const char *commandId;
    // Install moves the handler out of the row, which leaves the row's own pointer null.
    std::shared_ptr<platform::AbstractHandler> handler;
    // When given, the command is enabled only while it holds.
    platform::Expression enabledWhen = {};
};

// The lambda captures nothing and makes a new View on each call, so View needs a default
// constructor. An omitted icon is passed on as an empty string.
template<typename View>
platform::ViewDescriptor view(const char *viewId, const QString &name, const QString &icon = {})
{
    return { id(viewId), name, icon, [] { return std::make_unique<View>(); } };
}

// Works like view: Editor must be default-constructible, and each call of the factory gives a
// separate instance owned by the caller.
template<typename Editor>
platform::EditorDescriptor editor(
    const char *editorId, const QString &name, const QString &icon = {})
{
    return { id(editorId), name, icon, [] { return std::make_unique<Editor>(); } };
}

// Describes one preference page until install turns it into a node. The member order matters,
// because the rows are filled by position.
struct PreferencePageRow
{
    // The path of the node the page goes below; empty for the top level.
    QString parentPath;
    // Inside this struct the name id means this member and hides the helper function of the same
    // name.
    QString id;
    QString label;
    // Stored, not called, during installation; this lets a page pick up state that exists only
    // when it is created.
    platform::PreferenceNode::PageFactory factory;
};

// Suits pages with a default constructor. A page that needs arguments gets a row with its own
// factory, as the second one in preferencePages does. Note that parent comes last here but first
// in the row.
template<typename Page>
PreferencePageRow preferencePage(
    const char *pageId, const QString &label, const QString &parent = {})
{
    return { parent, id(pageId), label, [] { return std::make_unique<Page>(); } };
}

// Serves as the enabledWhen condition of the handlers that act on selected records. Both a missing
// selection and an empty one count as false, so those commands stay disabled with nothing
// selected.
bool hasSelection(const platform::EvaluationContext &context)
{
    const auto selection = platform::HandlerUtil::getStructuredSelection(context);
    return selection && !selection->isEmpty();
}

// --- tables -----------------------------------------------------------------------------------

std::vector<platform::CommandDefinition> commands()
{
    // Each command here has a matching row in handlers, so a new one needs both. The last two also
    // declare a parameter with its permitted values, which lets one command serve many menu
    // entries: the entries differ only in the value they send.
    return {
        { id(AppConstants::COMMAND_EDIT_SELECTION), tr("Open"), {} },
        { id(AppConstants::COMMAND_OPEN_HELP), tr("Help Contents"), {} },
        { id(AppConstants::COMMAND_CLOSE_WINDOW), tr("Close Window"), {} },
        { id(AppConstants::COMMAND_DELETE_RECORD), tr("Delete Record"), {} },
        { id(AppConstants::COMMAND_CHECK_UPDATE), tr("Check for Updates"), {} },
        { id(AppConstants::COMMAND_BACKUP_DATABASE), tr("Back Up Database"), {} },
        { id(AppConstants::COMMAND_DATABASE_TASK), tr("Maintain Database"), {} },
        { id(AppConstants::COMMAND_NAME_ENTRY), tr("Switch Database"), {} },
        { id(AppConstants::COMMAND_DATABASE_HEADING), tr("Database"), {} },
        { id(AppConstants::COMMAND_OPEN_WIZARD), tr("New Record"),
            { { id(AppConstants::PARAMETER_WIZARD), OpenWizardHandler::wizardIds() } } },
        { id(AppConstants::COMMAND_EDIT_VALUE_LIST), tr("Edit List"),
            { { id(AppConstants::PARAMETER_VALUE_LIST), BulkRecordHandler::listParameters() } } },
    };
}

// Needs the workbench because DeleteTextHandler is given a pointer to its source provider service.
// The row for StandardCommands::DELETE attaches to a command id that belongs to the platform,
// which is why commands does not define it.
std::vector<HandlerRow> handlers(platform::Workbench &workbench)
{
    // Only opening and deleting a record carry a condition; the other rows leave enabledWhen at
    // its default. The toolbar heading also has a handler, an EmptyHandler, so that its command
    // has one like the rest.
    return {
        { AppConstants::COMMAND_EDIT_SELECTION, std::make_shared<EditSelectionHandler>(),
            hasSelection },
        { AppConstants::COMMAND_OPEN_HELP, std::make_shared<OpenHelpResourceHandler>() },
        { AppConstants::COMMAND_CLOSE_WINDOW, std::make_shared<CloseWindowHandler>() },
        { AppConstants::COMMAND_DELETE_RECORD, std::make_shared<DeleteRecordHandler>(),
            hasSelection },
        { platform::StandardCommands::DELETE,
            std::make_shared<DeleteTextHandler>(&workbench.getSourceProviderService()) },
        { AppConstants::COMMAND_CHECK_UPDATE, std::make_shared<UpdateCheckHandler>() },
        { AppConstants::COMMAND_BACKUP_DATABASE, std::make_shared<BackupDatabaseHandler>() },
        { AppConstants::COMMAND_DATABASE_TASK, std::make_shared<DatabaseTaskHandler>() },
        { AppConstants::COMMAND_NAME_ENTRY, std::make_shared<NameEntryHandler>() },
        { AppConstants::COMMAND_DATABASE_HEADING, std::make_shared<EmptyHandler>() },
        { AppConstants::COMMAND_OPEN_WIZARD, std::make_shared<OpenWizardHandler>() },
        { AppConstants::COMMAND_EDIT_VALUE_LIST, std::make_shared<BulkRecordHandler>() },
    };
}

// A row per view, e.g. view<ModelListViewA>(AppConstants::VIEW_RECORD_TREE, tr("Records")).
std::vector<platform::ViewDescriptor> views()
{
    // The order matters beyond registration: showViewEntries walks the same table, so Window >
    // Show View lists the views in this order. A view added here gets its menu entry without
    // further work.
    return {
        view<ModelListViewA>(AppConstants::VIEW_RECORD_TREE, tr("Records")),
        view<ModelListViewB>(AppConstants::VIEW_YEAR_TREE, tr("Entries by Year")),
        view<GroupedRecordViewA>(AppConstants::VIEW_GROUPED_A, tr("Composite Records")),
        view<GroupedRecordViewB>(AppConstants::VIEW_GROUPED_B, tr("Detail Profiles")),
        view<SelectionTrackingView>(AppConstants::VIEW_SELECTION_TRACKING, tr("Details")),
    };
}

// A row per editor, e.g. editor<EntryFormEditor>(AppConstants::EDITOR_ENTRY_RECORD, tr("Entry")).
std::vector<platform::EditorDescriptor> editors()
{
    // The id ties a record kind to its editor, and the class names do not follow the ids closely,
    // so check the pair when changing a row. The second argument is the display name.
    return {
        editor<EntryFormEditor>(AppConstants::EDITOR_ENTRY_RECORD, tr("Entry")),
        editor<RecordTreeFormEditor>(AppConstants::EDITOR_COMPOSITE_RECORD, tr("Record")),
        editor<SecondaryFormEditor>(AppConstants::EDITOR_TEXT_DETAILS_RECORD, tr("Text Details")),
        editor<TwoPageFormEditor>(AppConstants::EDITOR_ITEM_LIST_B, tr("Notes List")),
        editor<SummaryFormEditor>(AppConstants::EDITOR_ITEM_LIST_A, tr("Summary List")),
        editor<ColumnTableFormEditor>(AppConstants::EDITOR_TEXT_PROFILE_RECORD, tr("Text Profile")),
        editor<ThreePageFormEditor>(
            AppConstants::EDITOR_DETAIL_PROFILE_RECORD, tr("Detail Profile")),
    };
}

// The first perspective has a factory class of its own; the other two share
// FolderPerspectiveFactory and differ in the ids they pass to it.
std::vector<platform::PerspectiveDescriptor> perspectives()
{
    return {
        { id(AppConstants::PERSPECTIVE_ID),
            AppConstants::translated(AppConstants::PERSPECTIVE_LABEL),
            [] { return std::make_unique<AppPerspectiveFactory>(); } },
        { id(AppConstants::PERSPECTIVE_YEARS_ID),
            AppConstants::translated(AppConstants::PERSPECTIVE_YEARS_LABEL),
            [] {
                // The ids are fetched when the perspective is created, not when it is registered.
                return std::make_unique<FolderPerspectiveFactory>(
                    FolderPerspectiveFactory::yearIds());
            } },
        { id(AppConstants::PERSPECTIVE_GROUPS_ID),
            AppConstants::translated(AppConstants::PERSPECTIVE_GROUPS_LABEL),
            [] {
                // Same factory class as for the years perspective, with the group ids in place of
                // the year ids.
                return std::make_unique<FolderPerspectiveFactory>(
                    FolderPerspectiveFactory::groupIds());
            } },
    };
}

// The menu bar and the tool bar, in the order shown. An entry for one of the
// window's standard actions shows that action with its standard key.
std::vector<MenuContribution> menus()
{
    using platform::StandardCommands;
    // The bar constants are complete locations already, so they go through id; the menus below
    // need the prefix and go through menu.
    const QString bar = id(MenuContribution::MENU_BAR);
    const QString toolBar = id(MenuContribution::TOOL_BAR);
    const QString file = menu(AppConstants::MENU_FILE);
    const QString edit = menu(AppConstants::MENU_EDIT);
    const QString window = menu(AppConstants::MENU_WINDOW);
    const QString help = menu(AppConstants::MENU_HELP);
    // Shortens rows for commands without parameters. The key is optional, and in this table only
    // Help Contents passes one.
    const auto command = [](const QString &location, const char *commandId, const QString &label,
                             QKeySequence key = {}) {
        return MenuContribution::command(location, id(commandId), label, {}, std::move(key));
    };
    // Builds a toolbar entry. The theme is asked once, while the table is built, so switching to a
    // theme with more icons later does not alter entries that are already registered.
    const auto tool = [](const char *commandId, const QString &label, const char *icon) {
        MenuContribution entry
            = MenuContribution::command(id(MenuContribution::TOOL_BAR), id(commandId), label);
        // Without an icon in the theme the button shows its label.
        if (QIcon::hasThemeIcon(id(icon)))
            entry.iconName = id(icon);
        return entry;
    };

    const QString newMenu = menu(AppConstants::MENU_NEW);
    // All New entries run the same command and differ only in the wizard id sent as its parameter.
    // A kind shown as "Entry" gets the label "Entry...". Capturing newMenu by reference works
    // because the lambda is used only within this function.
    const auto newRecord = [&newMenu](const char *wizardId, const char *kindName) {
        return MenuContribution::command(newMenu, id(AppConstants::COMMAND_OPEN_WIZARD),
            AppConstants::translated(kindName) + QStringLiteral("..."),
            { { id(AppConstants::PARAMETER_WIZARD), id(wizardId) } });
    };

    // Rows of the same location appear in the order listed, so moving a separator changes the
    // grouping. Each submenu row stands before the rows that fill it. Show View is declared here
    // but left empty; showViewEntries supplies its content.
    return {
        MenuContribution::menu(bar, id(AppConstants::MENU_FILE), tr("&File")),
        MenuContribution::menu(file, id(AppConstants::MENU_NEW), tr("&New")),
        newRecord(AppConstants::WIZARD_NEW_ENTRY, AppConstants::KIND_ENTRY),
        newRecord(AppConstants::WIZARD_NEW_RECORD_A, AppConstants::KIND_RECORD_A),
        newRecord(AppConstants::WIZARD_NEW_RECORD_B, AppConstants::KIND_RECORD_B),
        newRecord(AppConstants::WIZARD_NEW_RECORD_C, AppConstants::KIND_RECORD_C),
        newRecord(AppConstants::WIZARD_NEW_RECORD_D, AppConstants::KIND_RECORD_D),
        newRecord(AppConstants::WIZARD_NEW_RECORD_E, AppConstants::KIND_RECORD_E),
        newRecord(AppConstants::WIZARD_NEW_RECORD_F, AppConstants::KIND_RECORD_F),
        MenuContribution::separator(file),
        command(file, StandardCommands::SAVE, tr("Save")),
        command(file, StandardCommands::SAVE_ALL, tr("Save All")),
        MenuContribution::separator(file),
        command(file, AppConstants::COMMAND_NAME_ENTRY, tr("S&witch Database...")),
        command(file, AppConstants::COMMAND_BACKUP_DATABASE, tr("&Back Up Database...")),
        command(file, AppConstants::COMMAND_DATABASE_TASK, tr("&Maintain Database...")),
        MenuContribution::separator(file),
        command(file, StandardCommands::QUIT, tr("Quit")),

        MenuContribution::menu(bar, id(AppConstants::MENU_EDIT), tr("&Edit")),
        command(edit, StandardCommands::UNDO, tr("Undo")),
        command(edit, StandardCommands::REDO, tr("Redo")),
        MenuContribution::separator(edit),
        command(edit, StandardCommands::CUT, tr("Cut")),
        command(edit, StandardCommands::COPY, tr("Copy")),
        command(edit, StandardCommands::PASTE, tr("Paste")),
        command(edit, StandardCommands::DELETE, tr("Delete")),
        MenuContribution::separator(edit),
        command(edit, AppConstants::COMMAND_EDIT_SELECTION, tr("&Open Selected Record")),
        command(edit, AppConstants::COMMAND_DELETE_RECORD, tr("De&lete Selected Record")),

        MenuContribution::menu(bar, id(AppConstants::MENU_WINDOW), tr("&Window")),
        MenuContribution::menu(window, id(AppConstants::MENU_SHOW_VIEW), tr("Show &View")),
        command(window, StandardCommands::RESET_PERSPECTIVE, tr("&Reset Perspective")),
        MenuContribution::separator(window),
        command(window, StandardCommands::PREFERENCES, tr("&Preferences...")),
        MenuContribution::separator(window),
        command(window, AppConstants::COMMAND_CLOSE_WINDOW, tr("&Close Window")),

        MenuContribution::menu(bar, id(AppConstants::MENU_HELP), tr("&Help")),
        command(help, AppConstants::COMMAND_OPEN_HELP, tr("&Help Contents"),
            QKeySequence(QKeySequence::HelpContents)),
        MenuContribution::separator(help),
        command(help, AppConstants::COMMAND_CHECK_UPDATE, tr("Check for &Updates...")),
        command(help, StandardCommands::ABOUT, tr("About")),

        tool(StandardCommands::SAVE, tr("Save"), "document-save"),
        tool(StandardCommands::SAVE_ALL, tr("Save All"), "document-save-all"),
        MenuContribution::separator(toolBar),
        tool(AppConstants::COMMAND_EDIT_SELECTION, tr("Open"), "document-open"),
        tool(AppConstants::COMMAND_DELETE_RECORD, tr("Delete Record"), "edit-delete"),
        MenuContribution::separator(toolBar),
        tool(AppConstants::COMMAND_DATABASE_HEADING, tr("Database:"), ""),
        tool(AppConstants::COMMAND_NAME_ENTRY, tr("Switch"), "network-server-database"),
        tool(AppConstants::COMMAND_BACKUP_DATABASE, tr("Back Up"), "document-save-as"),
        MenuContribution::separator(toolBar),
        tool(AppConstants::COMMAND_OPEN_HELP, tr("Help"), "help-contents"),
    };
}

// Edit > Lists: one entry per value list and one for the linked values.
std::vector<MenuContribution> listEntries()
{
    // The location inside the Lists submenu, which the second of the initial entries below
    // creates.
    const QString lists = menu(AppConstants::MENU_LISTS);
    const QString command = id(AppConstants::COMMAND_EDIT_VALUE_LIST);
    const QString parameter = id(AppConstants::PARAMETER_VALUE_LIST);
    // Adds a separator and the submenu to the Edit menu. That menu is declared in menus, so
    // install adds this table after it, and the two rows follow the entries listed there.
    std::vector<MenuContribution> entries {
        MenuContribution::separator(menu(AppConstants::MENU_EDIT)),
        MenuContribution::menu(
            menu(AppConstants::MENU_EDIT), id(AppConstants::MENU_LISTS), tr("Li&sts")),
    };
    // The list's code travels as decimal text, so a kind with code 7 sends "7". All entries share
    // one command, and BulkRecordHandler gets this value to tell the lists apart.
    for (const ValueListKind &kind : ValueListKind::valueLists())
        entries.push_back(MenuContribution::command(lists, command,
            AppConstants::translated(kind.title) + QStringLiteral("..."),
            { { parameter, QString::number(kind.code) } }));
    // The linked values are not among ValueListKind's lists, so their entry is added by hand, set
    // apart by a separator and with a fixed parameter in place of a code. It is present even if
    // there are no value lists.
    entries.push_back(MenuContribution::separator(lists));
    entries.push_back(MenuContribution::command(lists, command,
        AppConstants::translated(AppConstants::LINKED_VALUES_TITLE) + QStringLiteral("..."),
        { { parameter, id(AppConstants::LINKED_VALUES_PARAMETER) } }));
    return entries;
}

// A row per page, e.g. preferencePage<DisplayOptionsPreferencePage>(id, tr("Display")).
std::vector<PreferencePageRow> preferencePages()
{
    // Both rows have an empty parent path, so install puts both pages at the top level.
    return {
        preferencePage<DisplayOptionsPreferencePage>(
            DisplayOptionsPreferencePage::PAGE_ID, tr("Display")),
        { {}, id(RecordSelectionPreferencePage::PAGE_ID), tr("New Records"),
            [] {
                // The registry of the database open when the dialog shows the page.
                AppActivator *activator = AppActivator::getDefault();
                // The lookup is inside the factory so that it happens on each creation. A registry
                // fetched while the table is built could belong to a database that has since been
                // switched. Without an activator the page gets a null registry.
                return std::make_unique<RecordSelectionPreferencePage>(
                    activator ? activator->getRecordRegistry() : nullptr);
            } },
    };
}

// --- installation -----------------------------------------------------------------------------

// Window > Show View lists every registered view.
std::vector<MenuContribution> showViewEntries(const std::vector<platform::ViewDescriptor> &views)
{
    // Each entry runs the platform's show-view command with the view's id as parameter and the
    // view's name as label. No views give no entries, and the submenu then stays empty.
    std::vector<MenuContribution> entries;
    for (const auto &descriptor : views)
        entries.push_back(MenuContribution::command(menu(AppConstants::MENU_SHOW_VIEW),
            id(platform::StandardCommands::SHOW_VIEW), descriptor.name,
            { { id(platform::StandardCommands::SHOW_VIEW_PARAMETER), descriptor.id } }));
    return entries;
}

} // namespace

// Expects a workbench whose registries are ready to be filled. Commands are defined before their
// handlers are activated, and the views are registered before the menu entries that open them. A
// second call on the same workbench would register everything again.
void AppContributions::install(platform::Workbench &workbench)
{
    platform::CommandService &commandService = workbench.getCommandService();
    // The temporary table lives until the loop ends, so its elements can be moved from instead of
    // copied. The other loops over a non-const auto reference rely on the same rule.
    for (auto &definition : commands())
        commandService.defineCommand(std::move(definition));
    // The form editors' text fields keep it; their cut, copy and paste read it.
    workbench.getSourceProviderService().registerProvider(
        std::make_shared<EditStateSourceProvider>());
    // The result of activateHandler goes to the workbench through keep, so it outlasts this
    // function. Each row is used once, which is why its handler and condition can be moved out.
    for (auto &row : handlers(workbench))
        workbench.keep(commandService.activateHandler(
            id(row.commandId), std::move(row.handler), std::move(row.enabledWhen)));

    // Kept in a named constant because it is read twice, here and by showViewEntries. The
    // descriptors must therefore be passed on without being moved: a moved-from row could leave a
    // menu entry without its name or id.
    const std::vector<platform::ViewDescriptor> viewTable = views();
    for (const auto &descriptor : viewTable)
        workbench.getViewRegistry().registerView(descriptor);
    for (auto &descriptor : editors())
        workbench.getEditorRegistry().registerEditor(std::move(descriptor));
    for (auto &descriptor : perspectives())
        workbench.getPerspectiveRegistry().registerPerspective(std::move(descriptor));

    // The order of these three calls matters: menus declares the Show View and Edit menus that the
    // next two tables add to.
    workbench.getMenuRegistry().add(menus());
    workbench.getMenuRegistry().add(showViewEntries(viewTable));
    workbench.getMenuRegistry().add(listEntries());

    platform::PreferenceManager &preferences = workbench.getPreferenceManager();
    for (auto &row : preferencePages()) {
        // Moves id, label and factory into the node but leaves parentPath alone, since the test
        // below still needs it.
        auto node = std::make_unique<platform::PreferenceNode>(
            std::move(row.id), std::move(row.label), std::move(row.factory));
        // A page with a parent path goes below that node, so the parent's row has to come earlier
        // in preferencePages.
        if (row.parentPath.isEmpty())
            preferences.addToRoot(std::move(node));
        else
            preferences.addTo(row.parentPath, std::move(node));
    }
}

} // namespace quillmere
