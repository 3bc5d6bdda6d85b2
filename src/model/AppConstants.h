/*
 * Gathers string and integer constants as static members of one class, next to a small struct type
 * and a single lookup function; nothing here changes at run time, so there is no set-up and no
 * order of initialisation to respect. Texts for the user are kept in their source wording and take
 * a path of three steps: fetch the constant, pass it through translated(), then fill its %1 and %2
 * places. Identifiers skip that path and are compared, joined or sent as they stand. DetailField
 * ties the two sorts together, pairing an identifier with a label that still has to be translated.
 */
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
    // The class is a named scope and holds no instance data, so default construction is deleted.
    // Its constexpr static data members are implicitly inline, which means that arrays and
    // DetailField objects can be referred to from several source files without a separate
    // definition elsewhere.
    AppConstants() = delete;

    // Has to stay equal to the literal repeated in each QT_TRANSLATE_NOOP. The macro calls spell
    // the context out because lupdate collects it from the source text and cannot evaluate a
    // constant. If only one side were changed, translate() would search under a context that the
    // catalogue does not know and the user would see the source text.
    static constexpr const char *TRANSLATION_CONTEXT = "AppConstants";

    // A user text of this class in the current language.
    static QString translated(const char *text)
    {
        // The lookup key is the context plus the complete source text, placeholders included. Call
        // arg() on the result, not on the constant: "Delete \"Atlas\"..." is in no catalogue,
        // while the text with %1 can be. A text without a translation comes back unchanged. The
        // lookup runs on each call, so a QString kept from an earlier call does not follow a later
        // change of language.
        return QCoreApplication::translate(TRANSLATION_CONTEXT, text);
    }

    // Commands of the record, text and database handlers and of the name entry.
    static constexpr const char *COMMAND_DELETE_RECORD
        = "com.brantisle.quillmere.commands.deleteRecord";
    // Ids such as this one are plain char pointers, and == between two of them compares addresses,
    // not characters. Turn one side into a QString, or use strcmp, before comparing.
    static constexpr const char *COMMAND_CHECK_UPDATE
        = "com.brantisle.quillmere.commands.checkUpdate";
    static constexpr const char *COMMAND_BACKUP_DATABASE
        = "com.brantisle.quillmere.commands.backupDatabase";
    static constexpr const char *COMMAND_DATABASE_TASK
        = "com.brantisle.quillmere.commands.databaseTask";
    static constexpr const char *COMMAND_NAME_ENTRY = "com.brantisle.quillmere.commands.nameEntry";
    // The label that heads the database commands on the tool bar; it does nothing.
    static constexpr const char *COMMAND_DATABASE_HEADING
        = "com.brantisle.quillmere.commands.databaseHeading";

    static constexpr const char *DELETE_RECORD_TITLE = QT_TRANSLATE_NOOP("AppConstants", "Delete");
    // The quotation marks belong to the text, so the name is filled in bare: "Atlas" gives: Delete
    // "Atlas" with everything it holds?
    static constexpr const char *DELETE_RECORD_QUESTION
        = QT_TRANSLATE_NOOP("AppConstants", "Delete \"%1\" with everything it holds?");
    // The compiler joins the adjacent literals into one text, and lupdate does the same when it
    // collects it. The blank at the end of the first literal keeps "those" and "references" apart;
    // any edit to either literal makes a new source text that needs a new translation.
    static constexpr const char *DELETE_RECORD_REFERENCED = QT_TRANSLATE_NOOP("AppConstants",
        "\"%1\" cannot be deleted because other records still refer to it. Remove those "
        "references first.");
    // %1 is the name and %2 the reason, on a line of its own. Fill both with one call, arg(name,
    // reason). With two chained calls, a name that itself contains "%2" would have that part
    // replaced by the reason as well.
    static constexpr const char *DELETE_RECORD_FAILED
        = QT_TRANSLATE_NOOP("AppConstants", "\"%1\" could not be deleted:\n%2");

    // The nine value lists and the linked values, edited from the Edit menu
    // and beside the choices that use them. The command's parameter names the
    // list by its code, 1 to 9, or LINKED_VALUES_PARAMETER.
    static constexpr const char *COMMAND_EDIT_VALUE_LIST
        = "com.brantisle.quillmere.commands.editValueList";
    // Repeats the command's id and adds ".list", as PARAMETER_WIZARD does with ".id", so the
    // parameter's name stays distinct from those of other commands. If the command's id changes,
    // this text has to be changed by hand.
    static constexpr const char *PARAMETER_VALUE_LIST
        = "com.brantisle.quillmere.commands.editValueList.list";
    // Shares one parameter with the numeric codes, so a reader has to test for this word before
    // converting to a number. QString::toInt() yields 0 for "linked", and 0 is not one of the
    // codes 1 to 9.
    static constexpr const char *LINKED_VALUES_PARAMETER = "linked";
    static constexpr const char *MENU_LISTS = "com.brantisle.quillmere.menus.lists";
    // The digit that ends a VALUE_LIST_TITLE or VALUE_LIST_PROMPT name is the list's code: code 3
    // belongs to VALUE_LIST_TITLE_3, "First References". C++ cannot form such a name from a
    // number, so code that starts from a code needs its own mapping, and a new list has to be
    // added there too.
    static constexpr const char *VALUE_LIST_TITLE_1
        = QT_TRANSLATE_NOOP("AppConstants", "Categories");
    static constexpr const char *VALUE_LIST_PROMPT_1
        = QT_TRANSLATE_NOOP("AppConstants", "The categories that records can be filed under.");
    static constexpr const char *VALUE_LIST_TITLE_2 = QT_TRANSLATE_NOOP("AppConstants", "Kinds");
    static constexpr const char *VALUE_LIST_PROMPT_2
        = QT_TRANSLATE_NOOP("AppConstants", "The kinds that records can be of.");
    static constexpr const char *VALUE_LIST_TITLE_3
        = QT_TRANSLATE_NOOP("AppConstants", "First References");
    static constexpr const char *VALUE_LIST_PROMPT_3
        = QT_TRANSLATE_NOOP("AppConstants", "The values a profile's first reference can take.");
    static constexpr const char *VALUE_LIST_TITLE_4
        = QT_TRANSLATE_NOOP("AppConstants", "Second References");
    static constexpr const char *VALUE_LIST_PROMPT_4
        = QT_TRANSLATE_NOOP("AppConstants", "The values a profile's second reference can take.");
    static constexpr const char *VALUE_LIST_TITLE_5
        = QT_TRANSLATE_NOOP("AppConstants", "Third References");
    static constexpr const char *VALUE_LIST_PROMPT_5
        = QT_TRANSLATE_NOOP("AppConstants", "The values a profile's third reference can take.");
    static constexpr const char *VALUE_LIST_TITLE_6
        = QT_TRANSLATE_NOOP("AppConstants", "Coded Values");
    static constexpr const char *VALUE_LIST_PROMPT_6
        = QT_TRANSLATE_NOOP("AppConstants", "The coded values that items refer to.");
    static constexpr const char *VALUE_LIST_TITLE_7 = QT_TRANSLATE_NOOP("AppConstants", "Links");
    static constexpr const char *VALUE_LIST_PROMPT_7
        = QT_TRANSLATE_NOOP("AppConstants", "The values that dated links refer to.");
    // The eighth list shows its title as its prompt too.
    static constexpr const char *VALUE_LIST_TITLE_8
        = QT_TRANSLATE_NOOP("AppConstants", "Span Values");
    // The ninth list differs from the others in having a second level: VALUE_LIST_MEMBERS_TITLE
    // and VALUE_LIST_MEMBERS_PROMPT describe the members of one chosen group.
    static constexpr const char *VALUE_LIST_TITLE_9 = QT_TRANSLATE_NOOP("AppConstants", "Groups");
    static constexpr const char *VALUE_LIST_PROMPT_9
        = QT_TRANSLATE_NOOP("AppConstants", "The groups that entries and records belong to.");
    // Takes the group's name: a group "North" gives "Members of North". The prompt that follows
    // sets the same name in quotation marks.
    static constexpr const char *VALUE_LIST_MEMBERS_TITLE
        = QT_TRANSLATE_NOOP("AppConstants", "Members of %1");
    static constexpr const char *VALUE_LIST_MEMBERS_PROMPT
        = QT_TRANSLATE_NOOP("AppConstants", "The members of the group \"%1\".");
    // "<title> - Edit" and "<maximum> characters at most".
    static constexpr const char *VALUE_LIST_TITLE_SUFFIX
        = QT_TRANSLATE_NOOP("AppConstants", "- Edit");
    // The title suffix above starts at its hyphen, so whoever joins "Categories" and "- Edit"
    // supplies the blank between them. This text takes the maximum as a number: 60 gives "60
    // characters at most".
    static constexpr const char *VALUE_LIST_LIMIT
        = QT_TRANSLATE_NOOP("AppConstants", "%1 characters at most");
    static constexpr const char *VALUE_LIST_ADD_TITLE
        = QT_TRANSLATE_NOOP("AppConstants", "New Value");
    static constexpr const char *VALUE_LIST_ADD_PROMPT
        = QT_TRANSLATE_NOOP("AppConstants", "Enter the new value (%1 characters at most).");
    static constexpr const char *VALUE_LIST_BLANK
        = QT_TRANSLATE_NOOP("AppConstants", "Enter a value.");
    // The same maximum appears in VALUE_LIST_LIMIT, VALUE_LIST_ADD_PROMPT and here. Fill all three
    // from one value; otherwise the dialog could announce one limit and reject by another.
    static constexpr const char *VALUE_LIST_TOO_LONG
        = QT_TRANSLATE_NOOP("AppConstants", "The value may have %1 characters at most.");
    static constexpr const char *VALUE_LIST_DUPLICATE
        = QT_TRANSLATE_NOOP("AppConstants", "The list already holds this value.");
    // States that the changes were not saved, without exception. It therefore fits only a save
    // that was undone as a whole: if added values stayed stored while one removal was refused, the
    // text would be wrong. The same holds for VALUE_LIST_FAILED, which adds the reason.
    static constexpr const char *VALUE_LIST_IN_USE = QT_TRANSLATE_NOOP("AppConstants",
        "The changes were not saved: a removed value is still used by a record. Change those "
        "records first.");
    static constexpr const char *VALUE_LIST_FAILED
        = QT_TRANSLATE_NOOP("AppConstants", "The changes were not saved:\n%1");
    static constexpr const char *LINKED_VALUES_TITLE
        = QT_TRANSLATE_NOOP("AppConstants", "Catalogue Values");
    static constexpr const char *LINKED_VALUES_CHECK_COLUMN
        = QT_TRANSLATE_NOOP("AppConstants", "Shown");
    static constexpr const char *LINKED_VALUES_NAME_COLUMN
        = QT_TRANSLATE_NOOP("AppConstants", "Value");
    // Has no place for a length, unlike VALUE_LIST_ADD_PROMPT. Calling arg(60) on it would leave
    // the text as it is and make Qt log a warning about a missing placeholder.
    static constexpr const char *LINKED_VALUES_ADD_PROMPT
        = QT_TRANSLATE_NOOP("AppConstants", "Enter the name of the new value.");
    // The greatest length allowed, so a name of 60 fits and one of 61 does not. QString::length()
    // counts UTF-16 units: measured that way, a character outside the basic plane, such as an
    // emoji, uses up two of the 60.
    static constexpr int LINKED_VALUES_MAX_LENGTH = 60;
    // The ampersand marks the letter that works as the keyboard shortcut on a Qt button, here
    // Alt+A. The four captions of this set use A, R, T and U; a translation needs four different
    // letters as well, because a shared letter no longer presses one definite button.
    static constexpr const char *BUTTON_ADD_VALUE = QT_TRANSLATE_NOOP("AppConstants", "&Add...");
    static constexpr const char *BUTTON_REMOVE_VALUE = QT_TRANSLATE_NOOP("AppConstants", "&Remove");
    static constexpr const char *BUTTON_TICK_ALL = QT_TRANSLATE_NOOP("AppConstants", "&Tick All");
    static constexpr const char *BUTTON_UNTICK_ALL
        = QT_TRANSLATE_NOOP("AppConstants", "&Untick All");
    // A whole phrase with a place for the kind, so a translation can put the words in another
    // order. NEW_RECORD_TITLE further down is a bare word that is joined to its kind in code.
    static constexpr const char *RECORD_ENTRY_TITLE = QT_TRANSLATE_NOOP("AppConstants", "New %1");
    // Here %1 is the greatest length, whereas in RECORD_ENTRY_TITLE it is the kind's name. Both
    // places accept a text, so the compiler does not notice when the arguments are swapped.
    static constexpr const char *RECORD_ENTRY_PROMPT = QT_TRANSLATE_NOOP(
        "AppConstants", "Enter the name of the new entry (%1 characters at most).");

    // The picture viewer.
    static constexpr const char *PICTURE_VIEWER_TITLE
        = QT_TRANSLATE_NOOP("AppConstants", "Pictures");
    static constexpr const char *PICTURE_VIEWER_UNREADABLE
        = QT_TRANSLATE_NOOP("AppConstants", "This picture cannot be shown:\n%1");
    // For a failure that affects every picture at once; PICTURE_VIEWER_UNREADABLE speaks of a
    // single one. Both end in a line break and %1, so the detail stands on its own line and can be
    // long.
    static constexpr const char *PICTURE_VIEWER_NO_DATABASE = QT_TRANSLATE_NOOP(
        "AppConstants", "The pictures cannot be shown because the database is not reachable:\n%1");

    // The edit-state source provider publishes whether the focused text field
    // holds text under this name and takes it through a setTextPresent(bool) slot.
    static constexpr const char *EDIT_STATE_TEXT_PRESENT = "quillmere.editState.textPresent";

    // The update check: both addresses are preferences of the activator's
    // store; the published version is the first line of the update address.
    static constexpr const char *PREF_UPDATE_ADDRESS = "updateAddress";
    // The two PREF_ names are keys into the preference store, not addresses. The values that go
    // with them are the two _DEFAULT constants below, and changing a key would leave a value
    // already stored under the old name unread.
    static constexpr const char *PREF_DOWNLOAD_ADDRESS = "downloadAddress";
    static constexpr const char *UPDATE_ADDRESS_DEFAULT
        = "https://quillmere.example.org/release/version.txt";
    // This address is a page for the browser, while the update address is read by the program. An
    // address put in its place needs the scheme http or https, the condition that
    // UPDATE_BAD_DOWNLOAD_ADDRESS reports as broken.
    static constexpr const char *DOWNLOAD_ADDRESS_DEFAULT
        = "https://quillmere.example.org/release/";
    // In milliseconds, the unit of Qt's timers and transfer timeouts: 10000 is 10 seconds. Writing
    // 10 here to mean seconds would end the wait almost at once.
    static constexpr int UPDATE_TIMEOUT_MS = 10000;
    static constexpr const char *UPDATE_TITLE
        = QT_TRANSLATE_NOOP("AppConstants", "Check for Updates");
    static constexpr const char *UPDATE_CURRENT
        = QT_TRANSLATE_NOOP("AppConstants", "Version %1 is the newest version.");
    // Ends in a question, so the dialog has to offer a choice and not just a button to close it.
    // %1 is the newest version, not the one that is running; in UPDATE_CURRENT the two coincide.
    static constexpr const char *UPDATE_AVAILABLE
        = QT_TRANSLATE_NOOP("AppConstants", "Version %1 is available. Open the download page?");
    // One text for all causes: it has no placeholder, so the technical reason has to go elsewhere,
    // such as a log. BACKUP_FAILED and DATABASE_TASK_FAILED are built the same way, in contrast to
    // DELETE_RECORD_FAILED and VALUE_LIST_FAILED, which carry a reason.
    static constexpr const char *UPDATE_FAILED = QT_TRANSLATE_NOOP("AppConstants",
        "The newest version could not be found out. Check the connection to the internet "
        "and the update address.");
    static constexpr const char *UPDATE_BAD_DOWNLOAD_ADDRESS = QT_TRANSLATE_NOOP(
        "AppConstants", "The download address \"%1\" is not a web address (http or https).");
    static constexpr const char *UPDATE_OPEN_FAILED
        = QT_TRANSLATE_NOOP("AppConstants", "No browser could open %1.");

    // The backup of the database.
    static constexpr const char *BACKUP_TITLE
        = QT_TRANSLATE_NOOP("AppConstants", "Back Up Database");
    static constexpr const char *BACKUP_MESSAGE = QT_TRANSLATE_NOOP(
        "AppConstants", "Choose the folder that receives the copy of the database.");
    static constexpr const char *BACKUP_TASK
        = QT_TRANSLATE_NOOP("AppConstants", "Backing up the database");
    // %1 is the place the copy went to. It can be filled in once the copy is complete, as the
    // sentence reports a finished action.
    static constexpr const char *BACKUP_DONE
        = QT_TRANSLATE_NOOP("AppConstants", "The database was copied to %1.");
    static constexpr const char *BACKUP_FAILED
        = QT_TRANSLATE_NOOP("AppConstants", "The database could not be backed up.");

    // The maintenance of the database: it optimises SQLite's statistics.
    static constexpr const char *DATABASE_TASK_TITLE
        = QT_TRANSLATE_NOOP("AppConstants", "Maintain Database");
    static constexpr const char *DATABASE_TASK_QUESTION
        = QT_TRANSLATE_NOOP("AppConstants", "Optimise the database now? This may take a moment.");
    static constexpr const char *DATABASE_TASK_NAME
        = QT_TRANSLATE_NOOP("AppConstants", "Maintaining the database");
    static constexpr const char *DATABASE_TASK_DONE
        = QT_TRANSLATE_NOOP("AppConstants", "The database was optimised.");
    static constexpr const char *DATABASE_TASK_FAILED
        = QT_TRANSLATE_NOOP("AppConstants", "The database could not be optimised.");

    // The name entry: the name of the database to work with.
    static constexpr int NAME_ENTRY_MAX_LENGTH = 30;
    static constexpr const char *NAME_ENTRY_TITLE = QT_TRANSLATE_NOOP("AppConstants", "Database");
    // Tells the user that an unknown name is not an error but creates a database. A mistyped name
    // is therefore answered with a new database, not with a message.
    static constexpr const char *NAME_ENTRY_MESSAGE = QT_TRANSLATE_NOOP("AppConstants",
        "Enter the name of the database to open. A new name creates a new database.");
    // Brings its own colon, unlike LABEL_NAME, which is shown with a colon added. Treating this
    // one the same way would show "Name::". The two are also separate catalogue entries, since
    // "Name" and "Name:" are different source texts.
    static constexpr const char *NAME_ENTRY_LABEL = QT_TRANSLATE_NOOP("AppConstants", "Name:");
    // The 30 is written out and does not come from NAME_ENTRY_MAX_LENGTH. Raising that constant to
    // 40 would leave the message saying 30, so both have to change together, and the translations
    // with them. The lower bound of 1 means that an empty name is refused with this same text.
    static constexpr const char *NAME_ENTRY_LENGTH_ERROR
        = QT_TRANSLATE_NOOP("AppConstants", "The name must have 1 to 30 characters.");
    // Names ASCII letters explicitly. A check with QChar::isLetter() would be wider than this
    // text, since it also accepts letters such as "é"; compare against the ranges A to Z, a to z
    // and 0 to 9. Blanks, dots, slashes and underscores are excluded too.
    static constexpr const char *NAME_ENTRY_CHARACTER_ERROR = QT_TRANSLATE_NOOP("AppConstants",
        "The name may contain only letters A to Z and a to z, digits and the hyphen (-).");
    // %1 is the name and %2 the reason. A name that keeps to the rule of
    // NAME_ENTRY_CHARACTER_ERROR contains no percent sign, so it cannot be mistaken for a
    // placeholder; the reason can be any text, so it is filled in last or together with the name.
    static constexpr const char *NAME_ENTRY_SWITCH_FAILED
        = QT_TRANSLATE_NOOP("AppConstants", "The database \"%1\" could not be opened:\n%2");
    // The picture beside the entry: "<data directory>/<current name>" + this suffix.
    static constexpr const char *NAME_ENTRY_IMAGE_SUFFIX = ".png";

    // A child-list page announces a change of one record's child list on this
    // prefix followed by "<ClassName>/<id>"; the properties say which list
    // changed and whether it was replaced as a whole.
    static constexpr const char *TOPIC_ITEMS_PREFIX = "com/brantisle/quillmere/items/";
    static constexpr const char *PROPERTY_ITEMS_KIND = "kind";
    // The record itself is not among the properties because the topic already names it. The prefix
    // ends in a slash, so the class name follows directly: prefix, "<ClassName>", "/", "42".
    // Adding another slash in front would give a topic that no listener built from the same prefix
    // expects.
    static constexpr const char *PROPERTY_ITEMS_REPLACED = "replaced";
    // The lists of a composite record that its editor's pages announce.
    static constexpr const char *ITEMS_KIND_LINK_ITEMS = "linkItems";
    // These words are values of PROPERTY_ITEMS_KIND and are matched letter for letter:
    // "measureitems" would not equal "measureItems". A new kind needs a new constant here, used by
    // both the sender and the listeners.
    static constexpr const char *ITEMS_KIND_MEASURE_ITEMS = "measureItems";
    static constexpr const char *ITEMS_KIND_GROUPS = "groups";
    static constexpr const char *ITEMS_KIND_IMAGES = "images";
    // The record tree editor announces on this prefix followed by the record's
    // id a save that renamed a group or one of the groups' children.
    static constexpr const char *TOPIC_TREE_SAVED_PREFIX = "com/brantisle/quillmere/treeSaved/";

    // Changes of the watched display preferences; each event carries the new
    // text under PROPERTY_PREFERENCE_VALUE.
    static constexpr const char *TOPIC_PREF_WEIGHT_UNIT
        = "com/brantisle/quillmere/preferences/weightUnit";
    static constexpr const char *TOPIC_PREF_LENGTH_UNIT
        = "com/brantisle/quillmere/preferences/lengthUnit";
    static constexpr const char *TOPIC_PREF_THIRD = "com/brantisle/quillmere/preferences/third";
    // Belongs with the three TOPIC_PREF_ constants although its name lacks that part; all four
    // values share the stem ending in "preferences/". Topics separate their parts with slashes,
    // while the ids of commands, views and menus use dots.
    static constexpr const char *TOPIC_DATE_PATTERN
        = "com/brantisle/quillmere/preferences/datePattern";
    // The same property name serves all four preference topics. One handler can therefore serve
    // several of them, but it has to look at the topic to know which preference the text belongs
    // to.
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
    // PERSPECTIVE_ID is the beginning of this id and of PERSPECTIVE_GROUPS_ID. Compare perspective
    // ids as whole texts: a test with startsWith(PERSPECTIVE_ID) would accept all three
    // perspectives.
    static constexpr const char *PERSPECTIVE_YEARS_ID = "com.brantisle.quillmere.perspective.years";
    static constexpr const char *PERSPECTIVE_YEARS_LABEL
        = QT_TRANSLATE_NOOP("AppConstants", "Years");
    static constexpr const char *PERSPECTIVE_GROUPS_ID
        = "com.brantisle.quillmere.perspective.groups";
    static constexpr const char *PERSPECTIVE_GROUPS_LABEL
        = QT_TRANSLATE_NOOP("AppConstants", "Groups");
    static constexpr const char *FOLDER_LEFT_ID = "com.brantisle.quillmere.folder.left";
    static constexpr const char *FOLDER_BOTTOM_ID = "com.brantisle.quillmere.folder.bottom";
    // The years and groups layouts have folder ids of their own instead of reusing FOLDER_LEFT_ID
    // and FOLDER_BOTTOM_ID, so an id points to one folder of one layout. A further perspective
    // needs its own pair as well.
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
    // The last part of a view's id does not follow from the constant's name: the year tree is
    // "ModelListViewB" and the record tree "ModelListViewA". Use the constants and do not put an
    // id together from a name.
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

    // The command that opens a creation wizard; its one parameter names the
    // wizard by one of the seven ids below (WIZARD_NEW_ENTRY first).
    static constexpr const char *COMMAND_OPEN_WIZARD
        = "com.brantisle.quillmere.commands.openWizard";
    // Carries the full wizard id as its value, for example the text of WIZARD_NEW_ENTRY, and not
    // the single letter that ends the constants below.
    static constexpr const char *PARAMETER_WIZARD
        = "com.brantisle.quillmere.commands.openWizard.id";
    // These six and WIZARD_NEW_ENTRY are the values that PARAMETER_WIZARD can take. Another wizard
    // opened by the same command needs an id here and a case wherever the parameter is read.
    static constexpr const char *WIZARD_NEW_RECORD_A
        = "com.brantisle.quillmere.wizards.NewRecordWizardA";
    static constexpr const char *WIZARD_NEW_RECORD_B
        = "com.brantisle.quillmere.wizards.NewRecordWizardB";
    static constexpr const char *WIZARD_NEW_RECORD_C
        = "com.brantisle.quillmere.wizards.NewRecordWizardC";
    static constexpr const char *WIZARD_NEW_RECORD_D
        = "com.brantisle.quillmere.wizards.NewRecordWizardD";
    static constexpr const char *WIZARD_NEW_RECORD_E
        = "com.brantisle.quillmere.wizards.NewRecordWizardE";
    static constexpr const char *WIZARD_NEW_RECORD_F
        = "com.brantisle.quillmere.wizards.NewRecordWizardF";
    static constexpr const char *MENU_NEW = "com.brantisle.quillmere.menus.new";

    // The creation wizards: window title "<NEW_RECORD_TITLE> <kind>", page
    // titles the kind, error title "<kind> <ERROR_TITLE>".
    static constexpr const char *NEW_RECORD_TITLE = QT_TRANSLATE_NOOP("AppConstants", "New");
    // With KIND_ENTRY the two patterns give "New Entry" and "Entry Error". The words are
    // translated one by one and joined afterwards, so their order is the same in every language; a
    // translator can change the words but not their places.
    static constexpr const char *ERROR_TITLE = QT_TRANSLATE_NOOP("AppConstants", "Error");
    static constexpr const char *STORE_FAILED = QT_TRANSLATE_NOOP("AppConstants",
        "The record could not be stored. Nothing was saved; check the entries and try again.");
    // The variant for a failure with a known database error: %1 is its number and %2 its text,
    // after an empty line. STORE_FAILED serves where there is nothing to quote. Both say that
    // nothing was saved, which is true only if all the writes of the attempt were rolled back.
    static constexpr const char *STORE_FAILED_DETAILED = QT_TRANSLATE_NOOP("AppConstants",
        "The record could not be stored. Nothing was saved.\n\nDatabase error %1: %2");
    // Constants with the same source text share one translation, since the context is the same for
    // all of them. "Entry" is also the text of KIND_TEXT_PAIR and of several detail labels, so its
    // translation has to suit each place. If one place needs another word, give it a different
    // source text.
    static constexpr const char *KIND_ENTRY = QT_TRANSLATE_NOOP("AppConstants", "Entry");
    static constexpr const char *KIND_RECORD_A = QT_TRANSLATE_NOOP("AppConstants", "Record");
    static constexpr const char *KIND_RECORD_B = QT_TRANSLATE_NOOP("AppConstants", "Profile");
    static constexpr const char *KIND_RECORD_C = QT_TRANSLATE_NOOP("AppConstants", "Column Set");
    static constexpr const char *KIND_RECORD_D = QT_TRANSLATE_NOOP("AppConstants", "Text Profile");
    static constexpr const char *KIND_RECORD_E = QT_TRANSLATE_NOOP("AppConstants", "Profile List");
    static constexpr const char *KIND_RECORD_F = QT_TRANSLATE_NOOP("AppConstants", "Note List");
    static constexpr const char *DESCRIPTION_ENTRY = QT_TRANSLATE_NOOP(
        "AppConstants", "Enter the dates and times of the entry and choose its record.");
    static constexpr const char *DESCRIPTION_RECORD_A = QT_TRANSLATE_NOOP(
        "AppConstants", "Enter the name of the record and choose its group and member.");
    static constexpr const char *DESCRIPTION_RECORD_B = QT_TRANSLATE_NOOP(
        "AppConstants", "Enter the name of the profile and choose its references.");
    static constexpr const char *DESCRIPTION_RECORD_C = QT_TRANSLATE_NOOP(
        "AppConstants", "Enter the name of the column set and the captions of its columns.");
    static constexpr const char *DESCRIPTION_RECORD_D = QT_TRANSLATE_NOOP(
        "AppConstants", "Enter the name of the text profile and choose its column sets.");
    static constexpr const char *DESCRIPTION_RECORD_E = QT_TRANSLATE_NOOP(
        "AppConstants", "Enter the name of the list and add the text profiles it holds.");
    static constexpr const char *DESCRIPTION_RECORD_F
        = QT_TRANSLATE_NOOP("AppConstants", "Enter the name, a note and a picture of the list.");
    // The child wizards of the entry editor's measure items and timed items.
    static constexpr const char *KIND_MEASURE_ITEM
        = QT_TRANSLATE_NOOP("AppConstants", "Measure Item");
    static constexpr const char *DESCRIPTION_MEASURE_ITEM = QT_TRANSLATE_NOOP(
        "AppConstants", "Enter the measure item in detail or as a summary of several.");
    static constexpr const char *KIND_TIMED_ITEM = QT_TRANSLATE_NOOP("AppConstants", "Timed Item");
    static constexpr const char *DESCRIPTION_TIMED_ITEM = QT_TRANSLATE_NOOP(
        "AppConstants", "Enter the text, the two dates and the size of the timed item.");

    // The child wizards of the composite record's editor.
    static constexpr const char *KIND_COMPOSITE_LINK = QT_TRANSLATE_NOOP("AppConstants", "Link Item");
    // Same text as KIND_MEASURE_ITEM, and so the same translation, but it belongs to another
    // editor: its description asks for a kind and a note, the other for details or a summary.
    static constexpr const char *KIND_COMPOSITE_MEASURE
        = QT_TRANSLATE_NOOP("AppConstants", "Measure Item");
    // The user reads "Group" here although the constant speaks of a detail item. Search by the
    // shown text as well as by name when tracing a window title back to its constant.
    static constexpr const char *KIND_DETAIL_ITEM = QT_TRANSLATE_NOOP("AppConstants", "Group");
    static constexpr const char *DESCRIPTION_COMPOSITE_LINK = QT_TRANSLATE_NOOP(
        "AppConstants", "Choose the link of the item and enter its name and a note.");
    static constexpr const char *DESCRIPTION_COMPOSITE_MEASURE = QT_TRANSLATE_NOOP(
        "AppConstants", "Choose the kind of the item and enter a note.");
    static constexpr const char *DESCRIPTION_DETAIL_ITEM
        = QT_TRANSLATE_NOOP("AppConstants", "Enter the name of the group and a note.");
    static constexpr const char *LABEL_LINK = QT_TRANSLATE_NOOP("AppConstants", "Link");
    static constexpr const char *LABEL_NUMBER = QT_TRANSLATE_NOOP("AppConstants", "Number");
    static constexpr const char *LABEL_FIRST_VALUE
        = QT_TRANSLATE_NOOP("AppConstants", "First value");
    static constexpr const char *LABEL_SECOND_VALUE
        = QT_TRANSLATE_NOOP("AppConstants", "Second value");
    static constexpr const char *LABEL_CHOICE = QT_TRANSLATE_NOOP("AppConstants", "Choice");

    // Labels of the creation wizards' pages (shown followed by a colon).
    static constexpr const char *LABEL_NAME = QT_TRANSLATE_NOOP("AppConstants", "Name");
    // These labels hold no colon of their own, since the pages add it. That lets the same word
    // also serve where a colon would be out of place, such as a column heading.
    static constexpr const char *LABEL_NOTE = QT_TRANSLATE_NOOP("AppConstants", "Note");
    static constexpr const char *LABEL_FIRST_DATE = QT_TRANSLATE_NOOP("AppConstants", "First date");
    static constexpr const char *LABEL_SECOND_DATE
        = QT_TRANSLATE_NOOP("AppConstants", "Second date");
    static constexpr const char *LABEL_TIME = QT_TRANSLATE_NOOP("AppConstants", "Time");
    static constexpr const char *LABEL_GROUP = QT_TRANSLATE_NOOP("AppConstants", "Group");
    static constexpr const char *LABEL_GROUP_MEMBER = QT_TRANSLATE_NOOP("AppConstants", "Member");
    static constexpr const char *LABEL_FIRST_REFERENCE
        = QT_TRANSLATE_NOOP("AppConstants", "First reference");
    static constexpr const char *LABEL_SECOND_REFERENCE
        = QT_TRANSLATE_NOOP("AppConstants", "Second reference");
    static constexpr const char *LABEL_THIRD_REFERENCE
        = QT_TRANSLATE_NOOP("AppConstants", "Third reference");
    static constexpr const char *LABEL_USE_SECOND_LIST
        = QT_TRANSLATE_NOOP("AppConstants", "Use the second list");
    // The letters A to D carry no meaning for the user; the shown words do. "Description" is also
    // the text of LABEL_DESCRIPTION and "Code" that of LABEL_CODE, so each pair shares a
    // translation until one of the two is reworded.
    static constexpr const char *LABEL_TEXT_A = QT_TRANSLATE_NOOP("AppConstants", "Description");
    static constexpr const char *LABEL_TEXT_B = QT_TRANSLATE_NOOP("AppConstants", "Origin");
    static constexpr const char *LABEL_TEXT_C = QT_TRANSLATE_NOOP("AppConstants", "Code");
    static constexpr const char *LABEL_TEXT_D = QT_TRANSLATE_NOOP("AppConstants", "Remark");
    static constexpr const char *LABEL_FLAG_A = QT_TRANSLATE_NOOP("AppConstants", "Active");
    static constexpr const char *LABEL_FLAG_B = QT_TRANSLATE_NOOP("AppConstants", "Marked");
    static constexpr const char *LABEL_COLUMNS = QT_TRANSLATE_NOOP("AppConstants", "Columns");
    static constexpr const char *LABEL_COLUMN = QT_TRANSLATE_NOOP("AppConstants", "Column %1");
    static constexpr const char *LABEL_PARENT = QT_TRANSLATE_NOOP("AppConstants", "Parent");
    static constexpr const char *LABEL_COLUMN_SET = QT_TRANSLATE_NOOP("AppConstants", "Column set");
    static constexpr const char *LABEL_SECOND_TEXT = QT_TRANSLATE_NOOP("AppConstants", "Text");
    static constexpr const char *LABEL_ENTRIES = QT_TRANSLATE_NOOP("AppConstants", "Entries");
    static constexpr const char *LABEL_POSITION = QT_TRANSLATE_NOOP("AppConstants", "No.");
    static constexpr const char *LABEL_ID = QT_TRANSLATE_NOOP("AppConstants", "Id");
    static constexpr const char *LABEL_PICTURE = QT_TRANSLATE_NOOP("AppConstants", "Picture");
    static constexpr const char *LABEL_FLAG = QT_TRANSLATE_NOOP("AppConstants", "Shown");
    // Has no ampersand and so no keyboard shortcut, in contrast to BUTTON_ADD_VALUE, "&Add...".
    // The two are different catalogue entries and cannot replace each other without changing how
    // the button behaves.
    static constexpr const char *BUTTON_ADD = QT_TRANSLATE_NOOP("AppConstants", "Add");
    static constexpr const char *BUTTON_REMOVE = QT_TRANSLATE_NOOP("AppConstants", "Remove");
    static constexpr const char *BUTTON_UP = QT_TRANSLATE_NOOP("AppConstants", "Up");
    static constexpr const char *BUTTON_DOWN = QT_TRANSLATE_NOOP("AppConstants", "Down");
    static constexpr const char *BUTTON_CHOOSE_PICTURE
        = QT_TRANSLATE_NOOP("AppConstants", "Choose...");
    static constexpr const char *BUTTON_LIST = QT_TRANSLATE_NOOP("AppConstants", "...");
    static constexpr const char *BUTTON_NEW_RECORD = QT_TRANSLATE_NOOP("AppConstants", "+");
    // Stands in for a date on screen and is no date itself: QDate::fromString() makes an invalid
    // date of it. Test the stored value for emptiness, not the shown text, which also changes with
    // the language.
    static constexpr const char *EMPTY_DATE = QT_TRANSLATE_NOOP("AppConstants", "(none)");
    // A filter in the form Qt's file dialogs read: a caption, then the patterns in brackets with
    // blanks between them. A translation can change "Pictures" but has to keep the bracketed part,
    // or the dialog would list other files. A further format is added inside the brackets as
    // another pattern.
    static constexpr const char *PICTURE_FILTER
        = QT_TRANSLATE_NOOP("AppConstants", "Pictures (*.jpg *.jpeg *.png *.bmp *.gif)");
    static constexpr const char *PICTURE_FAILED
        = QT_TRANSLATE_NOOP("AppConstants", "The picture could not be read: %1");

    // The wizards of the entry editor's child items.
    static constexpr const char *KIND_DATES_ITEM = QT_TRANSLATE_NOOP("AppConstants", "Dated Item");
    static constexpr const char *KIND_DETAILS_ITEM
        = QT_TRANSLATE_NOOP("AppConstants", "Labelled Date");
    static constexpr const char *KIND_OVERVIEW_ITEM
        = QT_TRANSLATE_NOOP("AppConstants", "Linked Item");
    static constexpr const char *DESCRIPTION_DATES_ITEM
        = QT_TRANSLATE_NOOP("AppConstants", "Enter the two dates of the new item.");
    static constexpr const char *DESCRIPTION_DETAILS_ITEM
        = QT_TRANSLATE_NOOP("AppConstants", "Enter the date of the new item.");
    static constexpr const char *DESCRIPTION_OVERVIEW_ITEM = QT_TRANSLATE_NOOP(
        "AppConstants", "The new item is named as shown; enter its two dates.");
    // Item names: "<prefix>_<entry id> #<n>" on the dates and details pages,
    // "<prefix>_<n>" on the overview page; n counts up per entry.
    static constexpr const char *DATES_ITEM_NAME = QT_TRANSLATE_NOOP("AppConstants", "Dated");
    static constexpr const char *DETAILS_ITEM_NAME = QT_TRANSLATE_NOOP("AppConstants", "Label");
    static constexpr const char *OVERVIEW_ITEM_NAME = QT_TRANSLATE_NOOP("AppConstants", "Item");
    // Joined as described above, entry 12 and n = 3 give "Dated_12 #3", while the overview page's
    // pattern gives "Item_3". The mark is not translatable but the word in front is, so a name
    // made under another language starts differently; do not recognise an item by its first word.
    static constexpr const char *ITEM_NAME_NUMBER = " #";

    // The picture wizards and the pages that show pictures.
    static constexpr const char *KIND_PICTURE = QT_TRANSLATE_NOOP("AppConstants", "Picture");
    static constexpr const char *KIND_PICTURE_ENTRY
        = QT_TRANSLATE_NOOP("AppConstants", "Picture Entry");
    static constexpr const char *DESCRIPTION_PICTURE = QT_TRANSLATE_NOOP(
        "AppConstants", "Choose a picture file, check its name and, if you like, add a note.");
    // The words "if you like" mark what the page has to accept blank: the notes here, the note in
    // DESCRIPTION_PICTURE and the date in DESCRIPTION_VALUE_ITEM. When a page's checks change, its
    // description has to change with them.
    static constexpr const char *DESCRIPTION_PICTURE_ENTRY = QT_TRANSLATE_NOOP("AppConstants",
        "Load a picture, give the entry a name and a rating and, if you like, notes.");
    static constexpr const char *LABEL_FILE = QT_TRANSLATE_NOOP("AppConstants", "File");
    // The number beside this label is the index into RATING_TEXTS below: 0 gives "Not rated", 3
    // gives "Good" and 5 "Excellent". Reading with -1 or 6 would leave the array, so limit a
    // stored rating to 0 to 5 first. The array takes its size from its list, so the compiler does
    // not notice when a word is dropped.
    static constexpr const char *LABEL_RATING = QT_TRANSLATE_NOOP("AppConstants", "Rating");
    static constexpr const char *LABEL_NOTES = QT_TRANSLATE_NOOP("AppConstants", "Notes");
    static constexpr const char *LABEL_TITLE = QT_TRANSLATE_NOOP("AppConstants", "Title");
    static constexpr const char *LABEL_DESCRIPTION
        = QT_TRANSLATE_NOOP("AppConstants", "Description");
    static constexpr const char *BUTTON_BROWSE = QT_TRANSLATE_NOOP("AppConstants", "Browse");
    static constexpr const char *BUTTON_LOAD_PICTURE
        = QT_TRANSLATE_NOOP("AppConstants", "Load Picture...");
    static constexpr const char *BUTTON_CLEAR_PICTURE = QT_TRANSLATE_NOOP("AppConstants", "Clear");
    static constexpr const char *BUTTON_VIEW_PICTURE = QT_TRANSLATE_NOOP("AppConstants", "View");
    static constexpr const char *BUTTON_VIEW_ALL = QT_TRANSLATE_NOOP("AppConstants", "View All");
    static constexpr const char *CHOOSE_PICTURE_TITLE
        = QT_TRANSLATE_NOOP("AppConstants", "Choose a Picture");
    static constexpr const char *REMOVE_PICTURE_TITLE
        = QT_TRANSLATE_NOOP("AppConstants", "Remove Picture");
    // Speaks of taking the picture out of the list and says nothing about a file on disk.
    static constexpr const char *REMOVE_PICTURE_QUESTION
        = QT_TRANSLATE_NOOP("AppConstants", "Remove the selected picture from the list?");
    // The words beside a rating of 0 to 5.
    static constexpr const char *RATING_TEXTS[] = { QT_TRANSLATE_NOOP("AppConstants", "Not rated"),
        QT_TRANSLATE_NOOP("AppConstants", "Poor"), QT_TRANSLATE_NOOP("AppConstants", "Fair"),
        QT_TRANSLATE_NOOP("AppConstants", "Good"), QT_TRANSLATE_NOOP("AppConstants", "Very good"),
        QT_TRANSLATE_NOOP("AppConstants", "Excellent") };

    // The group and member that the new-entry page chooses first, by id.
    static constexpr const char *PREF_LAST_GROUP_ID = "lastGroupId";
    // A member belongs to a group, so this id is meaningful only beside the group id stored with
    // it; write both together. When no group is stored, PREF_LAST_GROUP_ID_DEFAULT takes its
    // place, and that is the text "1", not a number.
    static constexpr const char *PREF_LAST_GROUP_MEMBER_ID = "lastGroupMemberId";

    // The wizards that add one child to the record an editor shows: window
    // title "<CHILD_WIZARD_TITLE> <kind>"; the pages are titled the same way.
    static constexpr const char *CHILD_WIZARD_TITLE = QT_TRANSLATE_NOOP("AppConstants", "Add");
    // Follows CHILD_WIZARD_TITLE, giving "Add Value". That title has the same source text as
    // BUTTON_ADD, so one translation of "Add" has to work both on a button and in front of a kind.
    static constexpr const char *KIND_VALUE_ITEM = QT_TRANSLATE_NOOP("AppConstants", "Value");
    static constexpr const char *KIND_LINK_ITEM = QT_TRANSLATE_NOOP("AppConstants", "Link");
    static constexpr const char *KIND_PROFILE_ITEM = QT_TRANSLATE_NOOP("AppConstants", "Item");
    static constexpr const char *KIND_TEXT_PAIR = QT_TRANSLATE_NOOP("AppConstants", "Entry");
    // Same words as KIND_RECORD_D, but a different action: "New Text Profile" creates a record,
    // whereas "Add Text Profile" picks an existing one by way of its column set.
    static constexpr const char *KIND_RECORD_PICK
        = QT_TRANSLATE_NOOP("AppConstants", "Text Profile");
    static constexpr const char *DESCRIPTION_VALUE_ITEM = QT_TRANSLATE_NOOP(
        "AppConstants", "Choose the kind, enter the quantity and, if you like, the date.");
    static constexpr const char *DESCRIPTION_LINK_ITEM
        = QT_TRANSLATE_NOOP("AppConstants", "Choose the linked record and, if you like, the date.");
    static constexpr const char *DESCRIPTION_PROFILE_ITEM = QT_TRANSLATE_NOOP("AppConstants",
        "Narrow the profiles by their references, choose one, and add a quantity and a code.");
    // Two rules apply to such an entry: its name must be new, and so must its key. The key is the
    // text, or the name where the text is blank. Given an entry "Red" with a blank text, a new
    // entry "Rot" with the text "Red" passes the first rule and breaks the second, which
    // KEY_ALREADY_LISTED reports.
    static constexpr const char *DESCRIPTION_TEXT_PAIR
        = QT_TRANSLATE_NOOP("AppConstants", "Enter a name that is not listed yet, and its text.");
    static constexpr const char *DESCRIPTION_RECORD_PICK
        = QT_TRANSLATE_NOOP("AppConstants", "Choose a column set, then one of its text profiles.");
    // Promises a comparison that ignores letter case: with "Blue" in the list, "blue" is refused.
    // The check behind it has to compare with Qt::CaseInsensitive, or the message and the
    // behaviour part ways.
    static constexpr const char *NAME_ALREADY_LISTED = QT_TRANSLATE_NOOP(
        "AppConstants", "That name is already listed (letter case does not count).");
    // The entry's key is the page's second text; the page labels it as a text.
    static constexpr const char *KEY_ALREADY_LISTED = QT_TRANSLATE_NOOP("AppConstants",
        "Another entry of the list has this text as its key (left blank, the name is the key).");
    static constexpr const char *LABEL_KIND = QT_TRANSLATE_NOOP("AppConstants", "Kind");
    static constexpr const char *LABEL_QUANTITY = QT_TRANSLATE_NOOP("AppConstants", "Quantity");
    static constexpr const char *LABEL_DATE = QT_TRANSLATE_NOOP("AppConstants", "Date");
    static constexpr const char *LABEL_LINKED_RECORD
        = QT_TRANSLATE_NOOP("AppConstants", "Linked record");
    static constexpr const char *LABEL_PROFILE = QT_TRANSLATE_NOOP("AppConstants", "Profile");
    static constexpr const char *LABEL_CODE = QT_TRANSLATE_NOOP("AppConstants", "Code");
    static constexpr const char *LABEL_COUNT = QT_TRANSLATE_NOOP("AppConstants", "Count");
    // The two kinds of a value item and the letters stored for them.
    static constexpr const char *VALUE_KIND_WEIGHT = QT_TRANSLATE_NOOP("AppConstants", "Weight");
    // A word for the screen that changes with the language, so it is not fit to be stored as the
    // kind of a value. It shares its translation with LABEL_COUNT.
    static constexpr const char *VALUE_KIND_COUNT = QT_TRANSLATE_NOOP("AppConstants", "Count");
    static constexpr const char *UNIT_METRIC = QT_TRANSLATE_NOOP("AppConstants", "metric");
    static constexpr const char *UNIT_IMPERIAL = QT_TRANSLATE_NOOP("AppConstants", "imperial");

    // The seven record editors, one per record class with an editor.
    static constexpr const char *EDITOR_COMPOSITE_RECORD
        = "com.brantisle.quillmere.editors.RecordTreeFormEditor";
    // The last part of an editor's id often describes its form and not its record class, as with
    // "ThreePageFormEditor" for detail profiles. Pick the constant by record class; the id does
    // not tell which class it edits.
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

    // The pages of the entry editor, in the order the editor adds them. The
    // links of the first page name the pages they switch to by these ids.
    static constexpr const char *ENTRY_PAGE_TABLES = "com.brantisle.quillmere.pages.EntryTablesPage";
    static constexpr const char *ENTRY_PAGE_DATES = "com.brantisle.quillmere.pages.EntryDatesPage";
    static constexpr const char *ENTRY_PAGE_OVERVIEW
        = "com.brantisle.quillmere.pages.EntryOverviewPage";
    static constexpr const char *ENTRY_PAGE_SECTION
        = "com.brantisle.quillmere.pages.EntrySectionPage";
    // The ids of this page and of ENTRY_PAGE_REFERENCES end in B and A, yet the B page comes
    // first. The order of these constants is the order of the tabs, and sorting the ids would
    // change it.
    static constexpr const char *ENTRY_PAGE_CHILD_LISTS
        = "com.brantisle.quillmere.pages.EntryEditorPageB";
    static constexpr const char *ENTRY_PAGE_DETAILS
        = "com.brantisle.quillmere.pages.EntryDetailsPage";
    static constexpr const char *ENTRY_PAGE_REFERENCES
        = "com.brantisle.quillmere.pages.EntryEditorPageA";
    // Between the entry's related record and its first date in the editor's tab.
    static constexpr const char *ENTRY_NAME_SEPARATOR = " - ";

    static constexpr const char *COMMAND_EDIT_SELECTION
        = "com.brantisle.quillmere.commands.editSelection";
    static constexpr const char *COMMAND_OPEN_HELP = "com.brantisle.quillmere.commands.openHelp";
    static constexpr const char *COMMAND_CLOSE_WINDOW
        = "com.brantisle.quillmere.commands.closeWindow";

    // These are ids for finding a menu and adding to it, not captions, so they are not marked for
    // translation. MENU_NEW and MENU_LISTS are declared further up, beside the commands they hold.
    static constexpr const char *MENU_FILE = "com.brantisle.quillmere.menus.file";
    static constexpr const char *MENU_EDIT = "com.brantisle.quillmere.menus.edit";
    static constexpr const char *MENU_WINDOW = "com.brantisle.quillmere.menus.window";
    static constexpr const char *MENU_SHOW_VIEW = "com.brantisle.quillmere.menus.showView";
    static constexpr const char *MENU_HELP = "com.brantisle.quillmere.menus.help";

    // The documentation page that the help command shows.
    static constexpr const char *HELP_RESOURCE = "index.html";
    // What the status line says once the window is open.
    static constexpr const char *STATUS_TEXT = QT_TRANSLATE_NOOP("AppConstants", "Ready");

    // The record tree's four categories, in their fixed order, named as File >
    // New names their kinds: every text details record (column set), those with
    // text profiles (the profiles below them), the first and the second item
    // lists (profile and note lists).
    static constexpr int CATEGORY_COUNT = 4;
    // The position is the category: 0 is "Column sets", 1 "Text profiles", 2 "Profile lists" and 3
    // "Note lists", the same order as KIND_RECORD_C to KIND_RECORD_F. Swapping two labels without
    // the code that fills the categories would put records under the wrong heading. A fifth label
    // is a compile error until CATEGORY_COUNT grows, but one label too few compiles and leaves a
    // null pointer at the end.
    static constexpr const char *CATEGORY_LABELS[CATEGORY_COUNT] = {
        QT_TRANSLATE_NOOP("AppConstants", "Column sets"),
        QT_TRANSLATE_NOOP("AppConstants", "Text profiles"),
        QT_TRANSLATE_NOOP("AppConstants", "Profile lists"),
        QT_TRANSLATE_NOOP("AppConstants", "Note lists"),
    };
    // The node of the record views that holds the records that cannot be
    // filed where they belong (a missing parent, date or group).
    static constexpr const char *UNPLACED_LABEL
        = QT_TRANSLATE_NOOP("AppConstants", "Records without their place");
    // A group's name followed by its number of records.
    static constexpr const char *COUNTED_LABEL = QT_TRANSLATE_NOOP("AppConstants", "%1 (%2)");
    // What the status line says while a record view has nothing selected.
    static constexpr const char *STATUS_NO_SELECTION
        = QT_TRANSLATE_NOOP("AppConstants", "No record selected");
    // The year view shows dates in this pattern when the date preference
    // holds exactly it, else in the activator's default pattern.
    static constexpr const char *DATE_PATTERN_ALTERNATIVE = "yyyy-MM-dd";

    // Preference pages of the workbench that this program does without: one is
    // taken out when the window is created, the other after start-up.
    static constexpr const char *PREFERENCE_PAGE_REMOVED_ON_WINDOW
        = "quillmere.preferences.workbench";
    // Both page ids start with "quillmere." and lack the "com.brantisle." of the other ids, so a
    // search by that longer stem does not find them.
    static constexpr const char *PREFERENCE_PAGE_REMOVED_ON_STARTUP = "quillmere.preferences.help";
    // A workbench preference that the program turns off at start; nothing reads it.
    static constexpr const char *WORKBENCH_PREF_SHOW_INTRO = "showIntro";
    // The group that the record selection preference page and the new-record
    // pages offer while nothing else is stored.
    static constexpr const char *PREF_LAST_GROUP_ID_DEFAULT = "1";

    // The detail trees of the selected record. Each node position has a tag,
    // which names it, and the label of what it shows; a property node reads
    // "label: value", a count node "N label".
    struct DetailField
    {
        // An identifier that is not translated, made of the record type, a dot and the position,
        // as in "entry.spanPeriod". The tags below are all different, but a tag stands for a
        // position and not for one node: ten spans in a tree all carry "entry.span". Select by tag
        // and not by label, since labels repeat and change with the language.
        const char *tag;
        // Still the source text. The constants exist before any translator is installed, so a
        // label has to go through translated() when its node is built; used directly, it would
        // stay in the source language. Both pointers refer to string literals, which last as long
        // as the program and are not to be freed.
        const char *label;
    };
    static constexpr const char *DETAIL_ROOT_TEXT = QT_TRANSLATE_NOOP("AppConstants", "Details");
    // The stem "detail." of this tag and the next is used by none of the DetailField tags, so
    // neither can collide with them.
    static constexpr const char *DETAIL_TAG_ROOT = "detail.root";
    static constexpr const char *DETAIL_TAG_RECORD = "detail.record";
    // Label first, value second: "Third date" and a date give "Third date: <date>". A value can be
    // free text from a record, so fill both places in one arg(label, value) call. The pattern is
    // translatable because some languages set a blank before the colon.
    static constexpr const char *DETAIL_PROPERTY = QT_TRANSLATE_NOOP("AppConstants", "%1: %2");
    // Number first, label second: 3 and "spans" give "3 spans". Labels meant for this pattern are
    // plural and start in lower case, because they stand after a number; those for DETAIL_PROPERTY
    // start with a capital.
    static constexpr const char *DETAIL_COUNT = QT_TRANSLATE_NOOP("AppConstants", "%1 %2");
    static constexpr const char *DETAIL_YES = QT_TRANSLATE_NOOP("AppConstants", "yes");
    // Stands for the name of an item that has none.
    static constexpr const char *DETAIL_UNNAMED = QT_TRANSLATE_NOOP("AppConstants", "(unnamed)");
    // An entry's date, then its time of day: "<date>, 14:05".
    static constexpr const char *DETAIL_TIME_SEPARATOR = ", ";
    // The separator adds no padding. For five past two in the afternoon the minutes have to arrive
    // as "05"; with a bare 5 the result would be "14:5".
    static constexpr const char *DETAIL_MINUTE_SEPARATOR = ":";
    // Between the two dates of a span.
    static constexpr const char *DETAIL_SPAN_SEPARATOR = " - ";
    // A weight after an item's name: " (1 kg 250 g)" or " (2 lb 12 oz 3 dr)".
    static constexpr const char *DETAIL_WEIGHT_OPEN = " (";
    // The metric form joins DETAIL_WEIGHT_OPEN, the kilograms, this text, the grams and
    // DETAIL_GRAMS_CLOSE. For 1250 g that is 1250 / 1000 = 1 and a remainder of 250, giving " (1
    // kg 250 g)". The blanks are part of the pieces, so the numbers are inserted bare.
    static constexpr const char *DETAIL_KILOGRAMS = " kg ";
    static constexpr const char *DETAIL_GRAMS_CLOSE = " g)";
    // The imperial form works with 16 drams to the ounce and 16 ounces to the pound. For 707
    // drams: 707 / 256 = 2 pounds, leaving 195; 195 / 16 = 12 ounces, leaving 3 drams, which reads
    // " (2 lb 12 oz 3 dr)".
    static constexpr const char *DETAIL_POUNDS = " lb ";
    // Ends without a blank, unlike DETAIL_POUNDS. The blank before the drams is
    // DETAIL_DRAMS_SEPARATOR, so the pieces also join without drams: " (2 lb 12 oz)".
    static constexpr const char *DETAIL_OUNCES = " oz";
    static constexpr const char *DETAIL_DRAMS_SEPARATOR = " ";
    static constexpr const char *DETAIL_DRAMS = " dr";
    // Closes the imperial form after either the ounces or the drams. The metric form must not use
    // it, as DETAIL_GRAMS_CLOSE already contains the bracket.
    static constexpr const char *DETAIL_IMPERIAL_CLOSE = ")";
    // What the view's status line says when a tree cannot be read.
    static constexpr const char *DETAIL_LOAD_FAILED
        = QT_TRANSLATE_NOOP("AppConstants", "The details could not be read: %1");

    // Entries.
    static constexpr DetailField DETAIL_ENTRY_RELATED { "entry.related",
        QT_TRANSLATE_NOOP("AppConstants", "Record") };
    static constexpr DetailField DETAIL_ENTRY_THIRD_DATE { "entry.thirdDate",
        QT_TRANSLATE_NOOP("AppConstants", "Third date") };
    static constexpr DetailField DETAIL_ENTRY_FOURTH_DATE { "entry.fourthDate",
        QT_TRANSLATE_NOOP("AppConstants", "Fourth date") };
    static constexpr DetailField DETAIL_ENTRY_VALUE_WEIGHTS { "entry.valueWeights",
        QT_TRANSLATE_NOOP("AppConstants", "Weighed values") };
    static constexpr DetailField DETAIL_ENTRY_VALUE_OTHERS { "entry.valueOthers",
        QT_TRANSLATE_NOOP("AppConstants", "Other values") };
    // Not to be confused with DETAIL_ENTRY_MEASURES below: this label is a capitalised heading for
    // "label: value", the other a plural that follows a number. Their tags, "entry.measureCounts"
    // and "entry.measures", differ just as little.
    static constexpr DetailField DETAIL_ENTRY_MEASURE_COUNTS { "entry.measureCounts",
        QT_TRANSLATE_NOOP("AppConstants", "Counted measures") };
    static constexpr DetailField DETAIL_ENTRY_LOOKUP_AMOUNTS { "entry.lookupAmounts",
        QT_TRANSLATE_NOOP("AppConstants", "Amounts") };
    // Plural and singular come in pairs from here on: "measures" suits a count node such as "2
    // measures", and "Measure" the node of a single item. They are separate catalogue entries, so
    // a translation can use different forms.
    static constexpr DetailField DETAIL_ENTRY_MEASURES { "entry.measures",
        QT_TRANSLATE_NOOP("AppConstants", "measures") };
    static constexpr DetailField DETAIL_ENTRY_MEASURE { "entry.measure",
        QT_TRANSLATE_NOOP("AppConstants", "Measure") };
    static constexpr DetailField DETAIL_ENTRY_MEASURE_KIND { "entry.measureKind",
        QT_TRANSLATE_NOOP("AppConstants", "Kind") };
    static constexpr DetailField DETAIL_ENTRY_MEASURE_NOTE { "entry.measureNote",
        QT_TRANSLATE_NOOP("AppConstants", "Note") };
    static constexpr DetailField DETAIL_ENTRY_MEASURE_DATE { "entry.measureDate",
        QT_TRANSLATE_NOOP("AppConstants", "Date") };
    static constexpr DetailField DETAIL_ENTRY_MEMBERS { "entry.members",
        QT_TRANSLATE_NOOP("AppConstants", "members") };
    static constexpr DetailField DETAIL_ENTRY_MEMBER { "entry.member",
        QT_TRANSLATE_NOOP("AppConstants", "Member") };
    static constexpr DetailField DETAIL_ENTRY_LABELLED { "entry.labelledDates",
        QT_TRANSLATE_NOOP("AppConstants", "labelled dates") };
    static constexpr DetailField DETAIL_ENTRY_LABELLED_ITEM { "entry.labelledDate",
        QT_TRANSLATE_NOOP("AppConstants", "Labelled date") };
    // The tags "entry.labelledDates", "entry.labelledDate" and "entry.labelledDateDate" stand for
    // the count, one item and that item's date. They share their beginning, so a test with
    // startsWith("entry.labelledDate") matches all three; compare whole tags.
    static constexpr DetailField DETAIL_ENTRY_LABELLED_DATE { "entry.labelledDateDate",
        QT_TRANSLATE_NOOP("AppConstants", "Date") };
    static constexpr DetailField DETAIL_ENTRY_SPANS { "entry.spans",
        QT_TRANSLATE_NOOP("AppConstants", "spans") };
    static constexpr DetailField DETAIL_ENTRY_SPAN { "entry.span",
        QT_TRANSLATE_NOOP("AppConstants", "Span") };
    // A period has two dates, which DETAIL_SPAN_SEPARATOR joins: "Period: <first> - <second>".
    static constexpr DetailField DETAIL_ENTRY_SPAN_PERIOD { "entry.spanPeriod",
        QT_TRANSLATE_NOOP("AppConstants", "Period") };
    // Composite records.
    static constexpr DetailField DETAIL_COMPOSITE_SECOND_TEXT { "composite.secondText",
        QT_TRANSLATE_NOOP("AppConstants", "Second text") };
    static constexpr DetailField DETAIL_COMPOSITE_THIRD_TEXT { "composite.thirdText",
        QT_TRANSLATE_NOOP("AppConstants", "Third text") };
    static constexpr DetailField DETAIL_COMPOSITE_FOURTH_TEXT { "composite.fourthText",
        QT_TRANSLATE_NOOP("AppConstants", "Fourth text") };
    static constexpr DetailField DETAIL_COMPOSITE_GROUP { "composite.group",
        QT_TRANSLATE_NOOP("AppConstants", "Group") };
    static constexpr DetailField DETAIL_COMPOSITE_GROUP_MEMBER { "composite.groupMember",
        QT_TRANSLATE_NOOP("AppConstants", "Group member") };
    static constexpr DetailField DETAIL_COMPOSITE_FIRST_VALUE { "composite.firstValue",
        QT_TRANSLATE_NOOP("AppConstants", "First value") };
    static constexpr DetailField DETAIL_COMPOSITE_SECOND_VALUE { "composite.secondValue",
        QT_TRANSLATE_NOOP("AppConstants", "Second value") };
    static constexpr DetailField DETAIL_COMPOSITE_FIRST_FLAG { "composite.firstFlag",
        QT_TRANSLATE_NOOP("AppConstants", "First flag") };
    static constexpr DetailField DETAIL_COMPOSITE_SECOND_FLAG { "composite.secondFlag",
        QT_TRANSLATE_NOOP("AppConstants", "Second flag") };
    static constexpr DetailField DETAIL_COMPOSITE_NOTE { "composite.note",
        QT_TRANSLATE_NOOP("AppConstants", "Note") };
    static constexpr DetailField DETAIL_COMPOSITE_NUMBER { "composite.number",
        QT_TRANSLATE_NOOP("AppConstants", "Number") };
    static constexpr DetailField DETAIL_COMPOSITE_LINKS { "composite.links",
        QT_TRANSLATE_NOOP("AppConstants", "links") };
    static constexpr DetailField DETAIL_COMPOSITE_LINK { "composite.link",
        QT_TRANSLATE_NOOP("AppConstants", "Link") };
    static constexpr DetailField DETAIL_COMPOSITE_LINK_CHOICE { "composite.linkChoice",
        QT_TRANSLATE_NOOP("AppConstants", "Choice") };
    static constexpr DetailField DETAIL_COMPOSITE_LINK_NOTE { "composite.linkNote",
        QT_TRANSLATE_NOOP("AppConstants", "Note") };
    // Has the same label as DETAIL_ENTRY_MEASURES, and thus the same translation; the stem
    // "composite." in the tag is what separates the two record types.
    static constexpr DetailField DETAIL_COMPOSITE_MEASURES { "composite.measures",
        QT_TRANSLATE_NOOP("AppConstants", "measures") };
    static constexpr DetailField DETAIL_COMPOSITE_MEASURE { "composite.measure",
        QT_TRANSLATE_NOOP("AppConstants", "Measure") };
    static constexpr DetailField DETAIL_COMPOSITE_MEASURE_SECOND { "composite.measureSecond",
        QT_TRANSLATE_NOOP("AppConstants", "Second value") };
    static constexpr DetailField DETAIL_COMPOSITE_MEASURE_NOTE { "composite.measureNote",
        QT_TRANSLATE_NOOP("AppConstants", "Note") };
    static constexpr DetailField DETAIL_COMPOSITE_GROUPS { "composite.groups",
        QT_TRANSLATE_NOOP("AppConstants", "groups") };
    // Shows "Group" just as DETAIL_COMPOSITE_GROUP does. That one is the single group the record
    // belongs to, this one an item of the record's own list of groups, so the tag is the means to
    // tell them apart.
    static constexpr DetailField DETAIL_COMPOSITE_GROUP_ITEM { "composite.groupItem",
        QT_TRANSLATE_NOOP("AppConstants", "Group") };
    static constexpr DetailField DETAIL_COMPOSITE_GROUP_CHOICE { "composite.groupChoice",
        QT_TRANSLATE_NOOP("AppConstants", "Choice") };
    static constexpr DetailField DETAIL_COMPOSITE_GROUP_NOTE { "composite.groupNote",
        QT_TRANSLATE_NOOP("AppConstants", "Note") };
    static constexpr DetailField DETAIL_COMPOSITE_GROUP_ENTRIES { "composite.groupEntries",
        QT_TRANSLATE_NOOP("AppConstants", "entries") };
    static constexpr DetailField DETAIL_COMPOSITE_GROUP_ENTRY { "composite.groupEntry",
        QT_TRANSLATE_NOOP("AppConstants", "Entry") };
    static constexpr DetailField DETAIL_COMPOSITE_GROUP_ENTRY_RATING { "composite.groupEntryRating",
        QT_TRANSLATE_NOOP("AppConstants", "Rating") };
    // A count label without a singular partner, unlike the entries of a group, which have
    // DETAIL_COMPOSITE_GROUP_ENTRY beside their count.
    static constexpr DetailField DETAIL_COMPOSITE_GROUP_PICTURES { "composite.groupPictures",
        QT_TRANSLATE_NOOP("AppConstants", "pictures") };
    // Detail profiles.
    static constexpr DetailField DETAIL_PROFILE_FIRST_LINK { "profile.firstLink",
        QT_TRANSLATE_NOOP("AppConstants", "First list") };
    static constexpr DetailField DETAIL_PROFILE_SECOND_LINK { "profile.secondLink",
        QT_TRANSLATE_NOOP("AppConstants", "Second list") };
    static constexpr DetailField DETAIL_PROFILE_THIRD_LINK { "profile.thirdLink",
        QT_TRANSLATE_NOOP("AppConstants", "Third list") };
    // Breaks the row of "First list" to "Third list": the fourth link is shown as "Coded value",
    // so do not derive a label from a link's number.
    static constexpr DetailField DETAIL_PROFILE_FOURTH_LINK { "profile.fourthLink",
        QT_TRANSLATE_NOOP("AppConstants", "Coded value") };
    // From here to the sixth text, the ordinal is the same in the constant, the tag and the label.
    // The text profile fields further down do not keep to this.
    static constexpr DetailField DETAIL_PROFILE_SECOND_TEXT { "profile.secondText",
        QT_TRANSLATE_NOOP("AppConstants", "Second text") };
    static constexpr DetailField DETAIL_PROFILE_THIRD_TEXT { "profile.thirdText",
        QT_TRANSLATE_NOOP("AppConstants", "Third text") };
    static constexpr DetailField DETAIL_PROFILE_FOURTH_TEXT { "profile.fourthText",
        QT_TRANSLATE_NOOP("AppConstants", "Fourth text") };
    static constexpr DetailField DETAIL_PROFILE_FIFTH_TEXT { "profile.fifthText",
        QT_TRANSLATE_NOOP("AppConstants", "Fifth text") };
    static constexpr DetailField DETAIL_PROFILE_SIXTH_TEXT { "profile.sixthText",
        QT_TRANSLATE_NOOP("AppConstants", "Sixth text") };
    static constexpr DetailField DETAIL_PROFILE_FIRST_NUMBER { "profile.firstNumber",
        QT_TRANSLATE_NOOP("AppConstants", "First number") };
    static constexpr DetailField DETAIL_PROFILE_SECOND_NUMBER { "profile.secondNumber",
        QT_TRANSLATE_NOOP("AppConstants", "Second number") };
    static constexpr DetailField DETAIL_PROFILE_NOTE { "profile.note",
        QT_TRANSLATE_NOOP("AppConstants", "Note") };
    // The label is two words and still follows the count pattern: 2 gives "2 linked records". The
    // singular below starts with a capital because it heads its own node.
    static constexpr DetailField DETAIL_PROFILE_ITEMS { "profile.items",
        QT_TRANSLATE_NOOP("AppConstants", "linked records") };
    static constexpr DetailField DETAIL_PROFILE_ITEM { "profile.item",
        QT_TRANSLATE_NOOP("AppConstants", "Linked record") };
    // Text details records.
    static constexpr DetailField DETAIL_TEXT_DETAILS_TEXT1 { "textDetails.text1",
        QT_TRANSLATE_NOOP("AppConstants", "First text") };
    // The tags of this group count with digits, "textDetails.text2", while the labels use words.
    // Code that builds a tag from a number works for this group and fails for the others, which
    // spell the ordinal out.
    static constexpr DetailField DETAIL_TEXT_DETAILS_TEXT2 { "textDetails.text2",
        QT_TRANSLATE_NOOP("AppConstants", "Second text") };
    static constexpr DetailField DETAIL_TEXT_DETAILS_TEXT3 { "textDetails.text3",
        QT_TRANSLATE_NOOP("AppConstants", "Third text") };
    static constexpr DetailField DETAIL_TEXT_DETAILS_TEXT4 { "textDetails.text4",
        QT_TRANSLATE_NOOP("AppConstants", "Fourth text") };
    static constexpr DetailField DETAIL_TEXT_DETAILS_TEXT5 { "textDetails.text5",
        QT_TRANSLATE_NOOP("AppConstants", "Fifth text") };
    // Text profiles.
    static constexpr DetailField DETAIL_TEXT_PROFILE_SECOND_TEXT { "textProfile.secondText",
        QT_TRANSLATE_NOOP("AppConstants", "Second text") };
    static constexpr DetailField DETAIL_TEXT_PROFILE_NINTH_TEXT { "textProfile.ninthText",
        QT_TRANSLATE_NOOP("AppConstants", "Ninth text") };
    // The numbers of a text profile are not shown by their ordinals: the fifth is plain "Number",
    // the first and second are references, and the third and fourth are counts. Keep the tag tied
    // to the stored field when a label is reworded.
    static constexpr DetailField DETAIL_TEXT_PROFILE_FIFTH_NUMBER { "textProfile.fifthNumber",
        QT_TRANSLATE_NOOP("AppConstants", "Number") };
    static constexpr DetailField DETAIL_TEXT_PROFILE_FIRST_NUMBER { "textProfile.firstNumber",
        QT_TRANSLATE_NOOP("AppConstants", "First reference") };
    static constexpr DetailField DETAIL_TEXT_PROFILE_SECOND_NUMBER { "textProfile.secondNumber",
        QT_TRANSLATE_NOOP("AppConstants", "Second reference") };
    // From here to the eighth text, the label's ordinal runs two behind the field's: the third
    // text is shown as "First value", the fifth as "Third value" and the eighth as "Sixth value".
    // "Correcting" a label to match its tag would misname what the user sees.
    static constexpr DetailField DETAIL_TEXT_PROFILE_THIRD_TEXT { "textProfile.thirdText",
        QT_TRANSLATE_NOOP("AppConstants", "First value") };
    static constexpr DetailField DETAIL_TEXT_PROFILE_FOURTH_TEXT { "textProfile.fourthText",
        QT_TRANSLATE_NOOP("AppConstants", "Second value") };
    static constexpr DetailField DETAIL_TEXT_PROFILE_FIFTH_TEXT { "textProfile.fifthText",
        QT_TRANSLATE_NOOP("AppConstants", "Third value") };
    static constexpr DetailField DETAIL_TEXT_PROFILE_SIXTH_TEXT { "textProfile.sixthText",
        QT_TRANSLATE_NOOP("AppConstants", "Fourth value") };
    static constexpr DetailField DETAIL_TEXT_PROFILE_SEVENTH_TEXT { "textProfile.seventhText",
        QT_TRANSLATE_NOOP("AppConstants", "Fifth value") };
    static constexpr DetailField DETAIL_TEXT_PROFILE_EIGHTH_TEXT { "textProfile.eighthText",
        QT_TRANSLATE_NOOP("AppConstants", "Sixth value") };
    static constexpr DetailField DETAIL_TEXT_PROFILE_THIRD_NUMBER { "textProfile.thirdNumber",
        QT_TRANSLATE_NOOP("AppConstants", "First count") };
    static constexpr DetailField DETAIL_TEXT_PROFILE_FOURTH_NUMBER { "textProfile.fourthNumber",
        QT_TRANSLATE_NOOP("AppConstants", "Second count") };
    static constexpr DetailField DETAIL_TEXT_PROFILE_FIRST_AMOUNT { "textProfile.firstAmount",
        QT_TRANSLATE_NOOP("AppConstants", "First amount") };
    static constexpr DetailField DETAIL_TEXT_PROFILE_SECOND_AMOUNT { "textProfile.secondAmount",
        QT_TRANSLATE_NOOP("AppConstants", "Second amount") };
    static constexpr DetailField DETAIL_TEXT_PROFILE_NOTE { "textProfile.note",
        QT_TRANSLATE_NOOP("AppConstants", "Note") };
    static constexpr DetailField DETAIL_TEXT_PROFILE_PICTURE { "textProfile.picture",
        QT_TRANSLATE_NOOP("AppConstants", "Picture") };
    // Shown as plain "Flag", since this group has a single one; composite records have two and
    // number them.
    static constexpr DetailField DETAIL_TEXT_PROFILE_FIRST_FLAG { "textProfile.firstFlag",
        QT_TRANSLATE_NOOP("AppConstants", "Flag") };
    // Item lists.
    static constexpr DetailField DETAIL_ITEM_LIST_A_ENTRIES { "itemListA.entries",
        QT_TRANSLATE_NOOP("AppConstants", "entries") };
    // Both item lists use the labels "entries" and "Entry", so just the stem of the tag,
    // "itemListA." or "itemListB.", tells which kind of list a node belongs to.
    static constexpr DetailField DETAIL_ITEM_LIST_A_ENTRY { "itemListA.entry",
        QT_TRANSLATE_NOOP("AppConstants", "Entry") };
    static constexpr DetailField DETAIL_ITEM_LIST_B_ENTRIES { "itemListB.entries",
        QT_TRANSLATE_NOOP("AppConstants", "entries") };
    static constexpr DetailField DETAIL_ITEM_LIST_B_ENTRY { "itemListB.entry",
        QT_TRANSLATE_NOOP("AppConstants", "Entry") };
    // The second item list alone has a text node for its entries; the first has the count and the
    // entry.
    static constexpr DetailField DETAIL_ITEM_LIST_B_ENTRY_TEXT { "itemListB.entryText",
        QT_TRANSLATE_NOOP("AppConstants", "Text") };
};

} // namespace quillmere
