#pragma once

#include <QCoreApplication>
#include <QString>

namespace quillmere {

// The application's fixed texts, held in one place so that every page, dialog
// and handler uses the same wording and the same event names.
//
// Texts a user sees are marked with QT_TRANSLATE_NOOP in the "AppConstants"
// context and translated where they are shown, through translated(). Event
// topics and property keys are identifiers and are never translated.
class AppConstants
{
public:
    AppConstants() = delete;

    static constexpr const char *TRANSLATION_CONTEXT = "AppConstants";

    // A user text of this class in the current language.
    static QString translated(const char *text)
    {
        return QCoreApplication::translate(TRANSLATION_CONTEXT, text);
    }

    // A child-list page announces a change of one record's child list on this
    // prefix followed by "<ClassName>/<id>"; the properties say which list
    // changed and whether it was replaced as a whole.
    static constexpr const char *TOPIC_ITEMS_PREFIX = "com/brantisle/quillmere/items/";
    static constexpr const char *PROPERTY_ITEMS_KIND = "kind";
    static constexpr const char *PROPERTY_ITEMS_REPLACED = "replaced";

    // Changes of the watched display preferences; each event carries the new
    // text under PROPERTY_PREFERENCE_VALUE.
    static constexpr const char *TOPIC_PREF_WEIGHT_UNIT
        = "com/brantisle/quillmere/preferences/weightUnit";
    static constexpr const char *TOPIC_PREF_LENGTH_UNIT
        = "com/brantisle/quillmere/preferences/lengthUnit";
    static constexpr const char *TOPIC_PREF_THIRD = "com/brantisle/quillmere/preferences/third";
    static constexpr const char *TOPIC_DATE_PATTERN
        = "com/brantisle/quillmere/preferences/datePattern";
    static constexpr const char *PROPERTY_PREFERENCE_VALUE = "value";

    // The stored value of the third display preference when the preference
    // store holds none (or an empty text). A stored value, never shown.
    static constexpr const char *PREF_THIRD_DEFAULT = "standard";

    // Sent after another database was opened, so that every view reads the
    // registry afresh.
    static constexpr const char *TOPIC_MODEL_RELOAD = "com/brantisle/quillmere/model/reload";
    // The workbench: perspectives, the folders and views of their layouts, the
    // record editors, the application's commands and the menus of the window.
    static constexpr const char *PERSPECTIVE_ID = "com.brantisle.quillmere.perspective";
    static constexpr const char *PERSPECTIVE_LABEL = QT_TRANSLATE_NOOP("AppConstants", "Records");
    static constexpr const char *PERSPECTIVE_YEARS_ID = "com.brantisle.quillmere.perspective.years";
    static constexpr const char *PERSPECTIVE_YEARS_LABEL
        = QT_TRANSLATE_NOOP("AppConstants", "Years");
    static constexpr const char *PERSPECTIVE_GROUPS_ID
        = "com.brantisle.quillmere.perspective.groups";
    static constexpr const char *PERSPECTIVE_GROUPS_LABEL
        = QT_TRANSLATE_NOOP("AppConstants", "Groups");
    static constexpr const char *FOLDER_LEFT_ID = "com.brantisle.quillmere.folder.left";
    static constexpr const char *FOLDER_BOTTOM_ID = "com.brantisle.quillmere.folder.bottom";
    static constexpr const char *FOLDER_YEARS_LEFT_ID = "com.brantisle.quillmere.folder.years.left";
    static constexpr const char *FOLDER_YEARS_BOTTOM_ID
        = "com.brantisle.quillmere.folder.years.bottom";
    static constexpr const char *FOLDER_GROUPS_LEFT_ID
        = "com.brantisle.quillmere.folder.groups.left";
    static constexpr const char *FOLDER_GROUPS_BOTTOM_ID
        = "com.brantisle.quillmere.folder.groups.bottom";

    // The record tree view, the year-grouped view, the two grouped views and
    // the view that shows the details of the selected record.
    static constexpr const char *VIEW_RECORD_TREE = "com.brantisle.quillmere.views.ModelListViewA";
    static constexpr const char *VIEW_YEAR_TREE = "com.brantisle.quillmere.views.ModelListViewB";
    static constexpr const char *VIEW_GROUPED_A
        = "com.brantisle.quillmere.views.GroupedRecordViewA";
    static constexpr const char *VIEW_GROUPED_B
        = "com.brantisle.quillmere.views.GroupedRecordViewB";
    static constexpr const char *VIEW_SELECTION_TRACKING
        = "com.brantisle.quillmere.views.SelectionTrackingView";

    // The wizard that a perspective offers as its new-record shortcut.
    static constexpr const char *WIZARD_NEW_ENTRY
        = "com.brantisle.quillmere.wizards.NewEntryWizard";

    // The seven record editors, one per record class with an editor.
    static constexpr const char *EDITOR_COMPOSITE_RECORD
        = "com.brantisle.quillmere.editors.RecordTreeFormEditor";
    static constexpr const char *EDITOR_ENTRY_RECORD
        = "com.brantisle.quillmere.editors.EntryFormEditor";
    static constexpr const char *EDITOR_DETAIL_PROFILE_RECORD
        = "com.brantisle.quillmere.editors.ThreePageFormEditor";
    static constexpr const char *EDITOR_TEXT_DETAILS_RECORD
        = "com.brantisle.quillmere.editors.SecondaryFormEditor";
    static constexpr const char *EDITOR_TEXT_PROFILE_RECORD
        = "com.brantisle.quillmere.editors.ColumnTableFormEditor";
    static constexpr const char *EDITOR_ITEM_LIST_A
        = "com.brantisle.quillmere.editors.SummaryFormEditor";
    static constexpr const char *EDITOR_ITEM_LIST_B
        = "com.brantisle.quillmere.editors.TwoPageFormEditor";

    static constexpr const char *COMMAND_EDIT_SELECTION
        = "com.brantisle.quillmere.commands.editSelection";
    static constexpr const char *COMMAND_OPEN_HELP = "com.brantisle.quillmere.commands.openHelp";
    static constexpr const char *COMMAND_CLOSE_WINDOW
        = "com.brantisle.quillmere.commands.closeWindow";

    static constexpr const char *MENU_FILE = "com.brantisle.quillmere.menus.file";
    static constexpr const char *MENU_EDIT = "com.brantisle.quillmere.menus.edit";
    static constexpr const char *MENU_WINDOW = "com.brantisle.quillmere.menus.window";
    static constexpr const char *MENU_SHOW_VIEW = "com.brantisle.quillmere.menus.showView";
    static constexpr const char *MENU_HELP = "com.brantisle.quillmere.menus.help";

    // The documentation page that the help command shows.
    static constexpr const char *HELP_RESOURCE = "index.html";
    // What the status line says once the window is open.
    static constexpr const char *STATUS_TEXT = QT_TRANSLATE_NOOP("AppConstants", "Ready");

    // Preference pages of the workbench that this program does without: one is
    // taken out when the window is created, the other after start-up.
    static constexpr const char *PREFERENCE_PAGE_REMOVED_ON_WINDOW
        = "quillmere.preferences.workbench";
    static constexpr const char *PREFERENCE_PAGE_REMOVED_ON_STARTUP = "quillmere.preferences.help";
    // A workbench preference that the program turns off at start; nothing reads it.
    static constexpr const char *WORKBENCH_PREF_SHOW_INTRO = "showIntro";
    // The preference of the record that the selection preference page offers
    // first, by id, and its default.
    static constexpr const char *PREF_FIRST_SELECTION = "firstSelection";
    static constexpr const char *PREF_FIRST_SELECTION_DEFAULT = "1";
};

} // namespace quillmere
