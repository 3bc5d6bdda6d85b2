// Starts the program on a data directory of its own with a few sample records
// and, once its window is up, opens one creation wizard, the text details
// editor or the File > New menu, the notes list, summary list or profile
// editor, a composite record's link items or measure items page, or one
// preference page, to look at them on a real display.
//
//   record_forms_demo <data dir>
//       <entry|a|b|c|d|e|f|details|menu|notes|entries|summary|profile|links|measures|display|records>

#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "core/RecordRegistry.h"
#include "core/ResultRowReader.h"
#include "model/AppConstants.h"
#include "model/CompositeRecordEditorInput.h"
#include "core/RecordDaoConstants.h"
#include "model/ItemListA.h"
#include "model/ItemListAEditorInput.h"
#include "model/ItemListB.h"
#include "model/ItemListBEditorInput.h"
#include "model/TextDetailsRecordEditorInput.h"
#include "model/TextProfileRecordEditorInput.h"
#include "pages/ChildListPage.h"
#include "pages/OrderedChildListPage.h"
#include "pages/TreeEditorFifthPage.h"
#include "persistence/ChangeDaoConstants.h"
#include "platform/ui/forms/FormEditor.h"
#include "platform/ui/workbench/PreferenceDialog.h"
#include "platform/base/PreferenceStore.h"
#include "platform/ui/workbench/CommandService.h"
#include "platform/ui/workbench/EvaluationContext.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchPage.h"
#include "platform/ui/workbench/WorkbenchWindow.h"
#include "workbench/AppApplication.h"
#include "workbench/AppPreferenceInitializer.h"
#include "workbench/DisplayOptionsPreferencePage.h"
#include "workbench/RecordSelectionPreferencePage.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <map>

using namespace quillmere;

namespace {

// Groups, members, composite records, references and one record of each
// further kind, so that every list of the wizards has something to show.
void seed(const QString &dataDirectory)
{
    AppActivator activator;
    AppActivator::StartContext context;
    context.dataDirectory = dataDirectory;
    context.configureLogging = false;
    context.initializePreferences
        = [] { AppPreferenceInitializer().initializeDefaultPreferences(); };
    activator.start(context);
    ResultRowReader &connection = *activator.getDataAccessHandle()->openConnection();
    const auto exec = [&connection](const char *sql, const QVariantList &params = {}) {
        connection.executeUpdate(QString::fromLatin1(sql), params);
    };
    exec("INSERT INTO lookup_group (id, name, first_flag, second_flag) VALUES "
         "(900, 'Garden', 0, 0), (901, 'Orchard and the long meadow beyond it', 0, 0)");
    exec("INSERT INTO lookup_group_member (id, name, number, first_flag, second_flag) VALUES "
         "(910, 'Raised beds', 900, 0, 0), (911, 'Greenhouse', 900, 0, 0)");
    exec("INSERT INTO composite_record (name, group_member_id, group_id) VALUES "
         "('North plot', 910, 900), ('South plot', 910, 900)");
    exec("INSERT INTO flagged_lookup_a (id, name, first_flag, second_flag) VALUES "
         "(920, 'Path', 0, 0), (921, 'Hedge', 0, 0)");
    exec("INSERT INTO flagged_lookup_f (id, name, first_flag, second_flag) VALUES "
         "(930, 'Width', 0, 0), (931, 'Depth', 0, 0)");
    exec("INSERT INTO composite_link_item (parent_id, name, number, flagged_lookup_id) "
         "SELECT id, 'Gate', 1, 920 FROM composite_record");
    exec("INSERT INTO composite_link_item (parent_id, name, number, flagged_lookup_id) "
         "SELECT id, 'Well', 2, 921 FROM composite_record");
    exec("INSERT INTO composite_measure_item (parent_id, first_value, second_value, "
         "flagged_lookup_id) SELECT id, 4.5, -1, 930 FROM composite_record");
    for (const char *table : { "flagged_lookup_c", "flagged_lookup_d", "flagged_lookup_e" }) {
        connection.executeUpdate(QStringLiteral("INSERT OR IGNORE INTO %1 (id, name, first_flag, "
                                                "second_flag) VALUES (10, 'Ten', 0, 0), "
                                                "(11, 'Eleven', 0, 0)")
                                     .arg(QString::fromLatin1(table)));
    }
    exec("INSERT INTO text_details_record (name, text1, text2, text7, flag) VALUES "
         "('Sizes', 'Width', 'Height', 'Depth', 0)");
    exec("INSERT INTO text_profile_record (name, second_text) VALUES "
         "('Tall', 'grows high'), ('Short', 'stays low')");
    exec("UPDATE text_profile_record SET first_number = (SELECT id FROM text_details_record "
         "WHERE name = 'Sizes'), second_number = (SELECT id FROM text_details_record WHERE name "
         "= 'Sizes'), third_text = 'green', third_number = 12, first_amount = 2.5");
    auto notes = std::make_shared<ItemListB>();
    notes->setName(QStringLiteral("Seeds to order"));
    notes->setFlag(false);
    RecordDaoConstants::get().ITEM_LIST_B_DAO.insert(connection, *notes);
    auto summary = std::make_shared<ItemListA>();
    summary->setName(QStringLiteral("Beds this spring"));
    ChangeDaoConstants::get().ILLUSTRATED_CHANGE_DAO.save(connection, nullptr, summary);
    connection.commit();
    activator.getPreferenceStore().setValue(
        QString::fromLatin1(AppConstants::PREF_LAST_GROUP_ID), 900);
    activator.stop();
}

const std::map<QString, const char *> WIZARDS = {
    { QStringLiteral("entry"), AppConstants::WIZARD_NEW_ENTRY },
    { QStringLiteral("a"), AppConstants::WIZARD_NEW_RECORD_A },
    { QStringLiteral("b"), AppConstants::WIZARD_NEW_RECORD_B },
    { QStringLiteral("c"), AppConstants::WIZARD_NEW_RECORD_C },
    { QStringLiteral("d"), AppConstants::WIZARD_NEW_RECORD_D },
    { QStringLiteral("e"), AppConstants::WIZARD_NEW_RECORD_E },
    { QStringLiteral("f"), AppConstants::WIZARD_NEW_RECORD_F },
};

template<typename Input, typename List>
void openFirst(platform::WorkbenchPage &page, const List &list, const char *editorId,
    const char *pageId = nullptr)
{
    if (!list || list->empty())
        return;
    auto *editor = dynamic_cast<platform::FormEditor *>(page.openEditor(
        std::make_shared<Input>(list->front(), QString(), QString()), QString::fromLatin1(editorId)));
    if (editor && pageId)
        editor->setActivePage(QString::fromLatin1(pageId));
}

RecordRegistry &registry()
{
    return *AppActivator::getDefault()->getRecordRegistry();
}

// The record editors a name opens, on the first record of their class.
const std::map<QString, std::function<void(platform::WorkbenchPage &)>> EDITORS = {
    { QStringLiteral("notes"),
        [](platform::WorkbenchPage &page) {
            openFirst<ItemListBEditorInput>(
                page, registry().getItemListBList(), AppConstants::EDITOR_ITEM_LIST_B);
        } },
    { QStringLiteral("entries"),
        [](platform::WorkbenchPage &page) {
            openFirst<ItemListBEditorInput>(page, registry().getItemListBList(),
                AppConstants::EDITOR_ITEM_LIST_B, ChildListPage::PAGE_ID);
        } },
    { QStringLiteral("summary"),
        [](platform::WorkbenchPage &page) {
            openFirst<ItemListAEditorInput>(
                page, registry().getItemListAList(), AppConstants::EDITOR_ITEM_LIST_A);
        } },
    { QStringLiteral("links"),
        [](platform::WorkbenchPage &page) {
            openFirst<CompositeRecordEditorInput>(page, registry().getCompositeRecordList(),
                AppConstants::EDITOR_COMPOSITE_RECORD, OrderedChildListPage::PAGE_ID);
        } },
    { QStringLiteral("measures"),
        [](platform::WorkbenchPage &page) {
            openFirst<CompositeRecordEditorInput>(page, registry().getCompositeRecordList(),
                AppConstants::EDITOR_COMPOSITE_RECORD, TreeEditorFifthPage::PAGE_ID);
        } },
    { QStringLiteral("profile"),
        [](platform::WorkbenchPage &page) {
            openFirst<TextProfileRecordEditorInput>(page, registry().getTextProfileRecordList(),
                AppConstants::EDITOR_TEXT_PROFILE_RECORD);
        } },
};

void show(const QString &what)
{
    platform::Workbench *workbench = platform::Workbench::getInstance();
    platform::WorkbenchWindow *window = workbench ? workbench->getActiveWorkbenchWindow() : nullptr;
    if (!window) {
        QTimer::singleShot(500, [what] { show(what); });
        return;
    }
    if (what == QLatin1String("details")) {
        const auto records
            = AppActivator::getDefault()->getRecordRegistry()->getTextDetailsRecordList();
        if (records && !records->empty())
            window->getActivePage()->openEditor(std::make_shared<TextDetailsRecordEditorInput>(
                                                    records->front(), QString(), QString()),
                QString::fromLatin1(AppConstants::EDITOR_TEXT_DETAILS_RECORD));
    } else if (const auto editor = EDITORS.find(what); editor != EDITORS.end()) {
        editor->second(*window->getActivePage());
    } else if (what == QLatin1String("display") || what == QLatin1String("records")) {
        auto *dialog = new platform::PreferenceDialog(window, workbench->getPreferenceManager(),
            &AppActivator::getDefault()->getPreferenceStore());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->selectPage(QString::fromLatin1(what == QLatin1String("display")
                ? DisplayOptionsPreferencePage::PAGE_ID
                : RecordSelectionPreferencePage::PAGE_ID));
        dialog->show();
    } else if (what == QLatin1String("menu")) {
        for (QMenu *menu : window->menuBar()->findChildren<QMenu *>()) {
            if (menu->title() == QStringLiteral("&New")) {
                menu->popup(window->mapToGlobal(QPoint(120, 60)));
                break;
            }
        }
    } else if (const auto wizard = WIZARDS.find(what); wizard != WIZARDS.end()) {
        if (what == QLatin1String("e")) {
            // Two entries, to see the table's rows.
            QTimer::singleShot(1000, [] {
                if (QWidget *dialog = QApplication::activeModalWidget())
                    if (auto *add = dialog->findChild<QPushButton *>(QStringLiteral("addButton")))
                        for (int i = 0; i < 2; ++i)
                            add->click();
            });
        }
        platform::EvaluationContext context;
        context.activeWindow = window;
        workbench->getCommandService().executeCommand(
            QString::fromLatin1(AppConstants::COMMAND_OPEN_WIZARD),
            { { QString::fromLatin1(AppConstants::PARAMETER_WIZARD),
                QString::fromLatin1(wizard->second) } },
            context);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationName(QStringLiteral("QuillmereDemo"));
    if (argc < 3) {
        std::fprintf(stderr, "usage: record_forms_demo <data dir> <entry|a..f|details|menu>\n");
        return 2;
    }
    AppActivator::StartContext context;
    context.dataDirectory = QString::fromLocal8Bit(argv[1]);
    seed(context.dataDirectory);
    const QString what = QString::fromLocal8Bit(argv[2]);
    QTimer::singleShot(1000, [what] { show(what); });
    return AppApplication().run(context);
}
