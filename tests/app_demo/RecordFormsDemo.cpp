// Starts the program on a data directory of its own with a few sample records
// and, once its window is up, opens one creation wizard, the text details
// editor or the File > New menu, the notes list, summary list or profile
// editor, a composite record's link items or measure items page, one
// preference page, or a picture page of the record tree editor or the entry
// editor, to look at them on a real display.
//
//   record_forms_demo <data dir>
//       <entry|a|b|c|d|e|f|details|menu|notes|entries|summary|profile|links|measures|display|records>
//   record_forms_demo <data dir> <pictures|references|group-picture|picture-entry>
//       [filled|empty|upright]

#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "core/RecordRegistry.h"
#include "core/ResultRowReader.h"
#include "model/AppConstants.h"
#include "core/RecordDaoConstants.h"
#include "model/CompositeRecord.h"
#include "model/CompositeRecordEditorInput.h"
#include "model/EntryRecord.h"
#include "model/EntryRecordEditorInput.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "model/PositionedImageItemB.h"
#include "model/PositionedImageItemC.h"
#include "model/ItemListA.h"
#include "model/ItemListAEditorInput.h"
#include "model/ItemListB.h"
#include "model/ItemListBEditorInput.h"
#include "model/TextDetailsRecordEditorInput.h"
#include "model/TextProfileRecordEditorInput.h"
#include "pages/ChildListPage.h"
#include "pages/EntryEditorPageA.h"
#include "pages/OrderedChildListPage.h"
#include "pages/PictureFile.h"
#include "pages/RecordPicturesPage.h"
#include "pages/TreeEditorFifthPage.h"
#include "platform/base/ImageScaler.h"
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

#include <QAbstractItemModel>
#include <QApplication>
#include <QBuffer>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include <cstdio>
#include <functional>
#include <map>

using namespace quillmere;

namespace {

// Groups, members, composite records, references and one record of each
// further kind, so that every list of the wizards has something to show.
void seed(const QString &dataDirectory)
{
    // Seeding runs on an activator of its own, started and stopped within this function, so the
    // rows are committed before main hands the same directory to the application.
    AppActivator activator;
    AppActivator::StartContext context;
    context.dataDirectory = dataDirectory;
    context.configureLogging = false;
    // A context can carry the step that fills in default preferences; here it is the application's
    // own initializer, run on a temporary object.
    context.initializePreferences
        = [] { AppPreferenceInitializer().initializeDefaultPreferences(); };
    activator.start(context);
    ResultRowReader &connection = *activator.getDataAccessHandle()->openConnection();
    // Runs one fixed statement on the shared connection. The text is read as Latin-1, so the
    // statements here stay within that character set.
    const auto exec = [&connection](const char *sql, const QVariantList &params = {}) {
        connection.executeUpdate(QString::fromLatin1(sql), params);
    };
    // The ids are written out because later statements and the last-group preference refer to them
    // by number.
    exec("INSERT INTO lookup_group (id, name, first_flag, second_flag) VALUES "
         "(900, 'Garden', 0, 0), (901, 'Orchard and the long meadow beyond it', 0, 0)");
    // The number column holds the id of the owning group, so both members belong to 900 and group
    // 901 gets none here.
    exec("INSERT INTO lookup_group_member (id, name, number, first_flag, second_flag) VALUES "
         "(910, 'Raised beds', 900, 0, 0), (911, 'Greenhouse', 900, 0, 0)");
    // No ids are given, so the item inserts below have to read them back with a SELECT. Both plots
    // name member 910 and that member's own group, 900.
    exec("INSERT INTO composite_record (name, group_member_id, group_id) VALUES "
         "('North plot', 910, 900), ('South plot', 910, 900)");
    exec("INSERT INTO flagged_lookup_a (id, name, first_flag, second_flag) VALUES "
         "(920, 'Path', 0, 0), (921, 'Hedge', 0, 0)");
    exec("INSERT INTO flagged_lookup_f (id, name, first_flag, second_flag) VALUES "
         "(930, 'Width', 0, 0), (931, 'Depth', 0, 0)");
    // INSERT with SELECT adds one row per composite record, so two plots give two gates, each with
    // its plot's id as parent. The plots and lookup 920 therefore have to be inserted first. The
    // next statement does the same for a second item, numbered 2.
    exec("INSERT INTO composite_link_item (parent_id, name, number, flagged_lookup_id) "
         "SELECT id, 'Gate', 1, 920 FROM composite_record");
    exec("INSERT INTO composite_link_item (parent_id, name, number, flagged_lookup_id) "
         "SELECT id, 'Well', 2, 921 FROM composite_record");
    exec("INSERT INTO composite_measure_item (parent_id, first_value, second_value, "
         "flagged_lookup_id) SELECT id, 4.5, -1, 930 FROM composite_record");
    // SQL parameters cannot stand for table names, so the name is put into the text itself, taken
    // from this fixed list. OR IGNORE skips a row whose id the table already holds instead of
    // failing the statement.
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
    // Without an outer WHERE this changes every profile, so Tall and Short get the same values.
    // Both number columns take the id of the Sizes record, which is why that record is inserted
    // earlier; had it been absent, the subqueries would give NULL.
    exec("UPDATE text_profile_record SET first_number = (SELECT id FROM text_details_record "
         "WHERE name = 'Sizes'), second_number = (SELECT id FROM text_details_record WHERE name "
         "= 'Sizes'), third_text = 'green', third_number = 12, first_amount = 2.5");
    // The two lists are stored through the data access objects instead of plain SQL, on the same
    // connection, so the commit below covers them along with the rows above.
    auto notes = std::make_shared<ItemListB>();
    notes->setName(QStringLiteral("Seeds to order"));
    notes->setFlag(false);
    RecordDaoConstants::get().ITEM_LIST_B_DAO.insert(connection, *notes);
    auto summary = std::make_shared<ItemListA>();
    summary->setName(QStringLiteral("Beds this spring"));
    // The null pointer takes the place where compositeWithPictures passes the state loaded from
    // the database; a new record has no such state.
    ChangeDaoConstants::get().ILLUSTRATED_CHANGE_DAO.save(connection, nullptr, summary);
    connection.commit();
    // Makes Garden the remembered group, the one that holds both members and both plots.
    activator.getPreferenceStore().setValue(
        QString::fromLatin1(AppConstants::PREF_LAST_GROUP_ID), 900);
    activator.stop();
}

// Names from the command line and the wizard each one opens. show() looks here last, after its
// fixed names and EDITORS, so a key used in either of those would never reach its wizard. Near
// matches are separate: "entry" is a wizard, while "entries" is a page of the notes editor.
const std::map<QString, const char *> WIZARDS = {
    { QStringLiteral("entry"), AppConstants::WIZARD_NEW_ENTRY },
    { QStringLiteral("a"), AppConstants::WIZARD_NEW_RECORD_A },
    { QStringLiteral("b"), AppConstants::WIZARD_NEW_RECORD_B },
    { QStringLiteral("c"), AppConstants::WIZARD_NEW_RECORD_C },
    { QStringLiteral("d"), AppConstants::WIZARD_NEW_RECORD_D },
    { QStringLiteral("e"), AppConstants::WIZARD_NEW_RECORD_E },
    { QStringLiteral("f"), AppConstants::WIZARD_NEW_RECORD_F },
};

// Opens the editor for the first element of a list from the registry. Input is the editor input
// class and has to be named by the caller, because it appears in no parameter; List is deduced. A
// null page id leaves the editor on the page it opens with.
template<typename Input, typename List>
void openFirst(platform::WorkbenchPage &page, const List &list, const char *editorId,
    const char *pageId = nullptr)
{
    // A null or empty list opens nothing and prints nothing; the main window simply stays as it
    // is.
    if (!list || list->empty())
        return;
    // The cast gives null when no editor came back or it is not a form editor, and the page switch
    // is then skipped.
    auto *editor = dynamic_cast<platform::FormEditor *>(page.openEditor(
        std::make_shared<Input>(list->front(), QString(), QString()), QString::fromLatin1(editorId)));
    if (editor && pageId)
        editor->setActivePage(QString::fromLatin1(pageId));
}

// Shorthand for the running application's registry. It needs a current activator, so it may be
// called once the application is up but not while static objects are being built.
RecordRegistry &registry()
{
    return *AppActivator::getDefault()->getRecordRegistry();
}

// The record editors a name opens, on the first record of their class.
const std::map<QString, std::function<void(platform::WorkbenchPage &)>> EDITORS = {
    { QStringLiteral("notes"),
        [](platform::WorkbenchPage &page) {
            // The registry is asked when the entry runs, not when the map is built. The map is a
            // static object set up before main, when there is no activator yet.
            openFirst<ItemListBEditorInput>(
                page, registry().getItemListBList(), AppConstants::EDITOR_ITEM_LIST_B);
        } },
    { QStringLiteral("entries"),
        [](platform::WorkbenchPage &page) {
            // Same record and editor as "notes"; the page id alone makes the difference.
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
            // This entry and "measures" open the same first composite record, whose link and
            // measure items come from seed().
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


// A picture of the size with a sun over hills, as a stored image: the PNG as
// its file bytes and a JPEG copy with the longer side at the picture width.
std::shared_ptr<ImageRecord> samplePicture(const QString &name, QSize size, QColor sky)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(sky);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 200, 60));
    // A quarter of the shorter side keeps the sun round and in proportion either way up: 1600 by
    // 1000 gives 250 pixels, 900 by 1350 gives 225.
    const int sun = std::min(size.width(), size.height()) / 4;
    painter.drawEllipse(QRect(size.width() / 6, size.height() / 8, sun, sun));
    painter.setBrush(QColor(60, 130, 60));
    // Each hill is an ellipse as large as the whole picture, pushed down so that just its upper
    // part shows. At 1600 by 1000 this one starts at x -400, y 600 and the next at x 533, y 666,
    // so the darker hill covers part of the lighter one.
    painter.drawEllipse(QRect(-size.width() / 4, size.height() * 3 / 5, size.width(), size.height()));
    painter.setBrush(QColor(40, 100, 50));
    painter.drawEllipse(QRect(size.width() / 3, size.height() * 2 / 3, size.width(), size.height()));
    // Painting has to be finished before the image is read for the PNG and the scaled copy.
    painter.end();
    QByteArray png;
    // The buffer writes straight into the byte array, so the array holds the whole PNG after the
    // save.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Uses the application's picture width setting, so this needs a running activator, which
    // seed() no longer has by the time pictures are made.
    const QSize stored = PictureFile::truncatedToLongSide(
        size, AppActivator::getDefault()->getPictureWidth());
    auto picture = std::make_shared<ImageRecord>();
    picture->setName(name);
    picture->setImageData(png);
    // The target size has already been worked out, so the scaling takes it exactly as given
    // instead of fitting the image into it a second time.
    picture->setScaledImageData(platform::ImageScaler::encodeJpeg(
        image.scaled(stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    // Every sample picture carries the same remark, but each gets a new object for it, so editing
    // one leaves the others alone.
    auto note = std::make_shared<LookupItem>();
    note->setName(QStringLiteral("Taken from the gate in the evening light."));
    picture->setLookupItem(note);
    return picture;
}

// The two shapes differ in proportion as well as direction, 8 to 5 against 2 to 3, so layouts are
// tried with both wide and tall pictures.
QSize pictureSize(bool upright)
{
    return upright ? QSize(900, 1350) : QSize(1600, 1000);
}

// Gives the first composite record pictures of its own and one group with a
// picture of the group and two picture entries (one without a picture).
std::shared_ptr<CompositeRecord> compositeWithPictures(bool filled, bool upright)
{
    // Without a composite record, or with one that has no id, the result is null and showPictures
    // opens nothing.
    const auto records = registry().getCompositeRecordList();
    if (!records || records->empty() || !records->front()->getId())
        return nullptr;
    ResultRowReader &connection = *AppActivator::getDefault()->getDataAccessHandle()->openConnection();
    const ChangeDaoConstants &daos = ChangeDaoConstants::get();
    // The state as it is in the database is kept apart, because the save below takes it together
    // with the changed record.
    const auto stored = daos.ANCHOR_CHANGE_DAO.load(connection, *records->front()->getId(), registry());
    // For the unfilled variant, or when the load finds nothing, the registry's own record goes
    // back unchanged and nothing is written.
    if (!filled || !stored)
        return records->front();
    // The pictures and the group go onto a copy, while the loaded record is kept for the save as
    // the state before the change.
    const std::shared_ptr<CompositeRecord> record = stored->copy();
    auto items = std::make_shared<std::vector<std::shared_ptr<PositionedImageItemC>>>();
    const char *names[] = { "Gate in May", "Long border", "Pond after rain" };
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_shared<PositionedImageItemC>();
        // The comparison turns the middle picture the other way round: normally wide, tall, wide;
        // with upright set, tall, wide, tall. The red part of the sky goes 120, 160, 200, so the
        // three can be told apart.
        item->setImage(samplePicture(QString::fromLatin1(names[i]),
            pictureSize(upright != (i == 1)), QColor(120 + 40 * i, 170, 220)));
        // The record's own pictures are numbered from 1, whereas the group picture below has
        // position 0.
        item->setPosition(i + 1);
        item->setParentId(record->getId());
        items->push_back(item);
    }
    record->setImageItems(items);

    auto group = std::make_shared<NamedGroupRecord>();
    group->setName(QStringLiteral("Spring survey"));
    group->setParentId(record->getId());
    auto groupPicture = std::make_shared<PositionedImageItemC>();
    // The title "Survey overview" is also the label showPictures looks for in the tree; change
    // both together.
    groupPicture->setImage(samplePicture(
        QStringLiteral("Survey overview"), pictureSize(upright), QColor(150, 190, 230)));
    groupPicture->setPosition(0);
    // The picture gets the id of the composite record as its parent, the same id as the group
    // itself. The group has been given no id at this point.
    groupPicture->setParentId(record->getId());
    group->setGroupItems(std::make_shared<std::vector<std::shared_ptr<PositionedImageItemC>>>(
        std::vector<std::shared_ptr<PositionedImageItemC>> { groupPicture }));
    auto entries = std::make_shared<std::vector<std::shared_ptr<NamedLookupRecord>>>();
    // The first entry has a number, a picture and a remark; the second has 0 and neither, to show
    // the empty state. Both names are searched for in the tree by showPictures, so they have to
    // match there.
    for (int i = 0; i < 2; ++i) {
        auto entry = std::make_shared<NamedLookupRecord>();
        entry->setName(i == 0 ? QStringLiteral("Frogspawn") : QStringLiteral("No picture yet"));
        entry->setNumber(i == 0 ? 4 : 0);
        if (i == 0) {
            entry->setImage(samplePicture(QStringLiteral("frogspawn"), pictureSize(upright),
                QColor(110, 160, 200)));
            auto note = std::make_shared<LookupItem>();
            note->setName(QStringLiteral("In the shallow corner, two clumps."));
            entry->setLookupItem(note);
        }
        entries->push_back(entry);
    }
    group->setLookupRecords(entries);
    record->setGroups(std::make_shared<std::vector<std::shared_ptr<NamedGroupRecord>>>(
        std::vector<std::shared_ptr<NamedGroupRecord>> { group }));
    // Stored first, committed next, and put into the registry last, so the registry takes up the
    // changed record after it is in the database.
    daos.ANCHOR_CHANGE_DAO.save(connection, stored, record);
    connection.commit();
    registry().updateCompositeRecord(record);
    return record;
}

// Selects the tree row whose text is the label, expanding the tree first.
bool selectTreeRow(QTreeView *tree, const QString &label)
{
    // Expanding everything also makes sure that the row found below is not hidden under a closed
    // parent. The tree must already have its model.
    tree->expandAll();
    QAbstractItemModel *model = tree->model();
    // A std::function, because the lambda has to call itself by name. It goes depth first, testing
    // a row before its children, and the first match ends the search on all levels.
    std::function<bool(const QModelIndex &)> visit = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            // The match is exact and case-sensitive and looks at the first column, so the entry
            // "Frogspawn" is not confused with its picture, named "frogspawn".
            if (index.data().toString() == label) {
                tree->setCurrentIndex(index);
                return true;
            }
            if (visit(index))
                return true;
        }
        return false;
    };
    // An invalid index stands for the invisible root, so the search starts with the top-level
    // rows.
    return visit({});
}

// The pictures pages: the record tree editor's pictures page or its details
// page with a group picture or a picture entry selected, or the entry
// editor's references page.
void showPictures(platform::WorkbenchPage &page, const QString &what, const QString &variant)
{
    // The details pages always have the group; "empty" selects the entry
    // without a picture there.
    const bool listPage = what == QLatin1String("pictures") || what == QLatin1String("references");
    // For example, "pictures empty" leaves the record as it is, while "picture-entry empty" still
    // fills it and later selects the entry without a picture. A missing variant means filled and
    // wide.
    const bool filled = !listPage || variant != QLatin1String("empty");
    const bool upright = variant == QLatin1String("upright");
    // Needed for the references page too, because the new entry refers to this record. The call
    // may write to the database.
    const std::shared_ptr<CompositeRecord> record = compositeWithPictures(filled, upright);
    if (!record)
        return;
    if (what == QLatin1String("references")) {
        auto entry = std::make_shared<EntryRecord>();
        entry->setRelatedRecord(record);
        entry->setFirstDate(QDateTime(QDate(2026, 5, 4), QTime(12, 0)));
        if (filled) {
            auto items = std::make_shared<std::vector<std::shared_ptr<PositionedImageItemB>>>();
            // Two pictures, one each way round: wide then tall, or tall then wide when upright is
            // set.
            for (int i = 0; i < 2; ++i) {
                auto item = std::make_shared<PositionedImageItemB>();
                item->setImage(samplePicture(i == 0 ? QStringLiteral("Seed trays")
                                                    : QStringLiteral("Cold frame"),
                    pictureSize(upright != (i == 1)), QColor(200, 180, 140)));
                item->setPosition(i + 1);
                items->push_back(item);
            }
            entry->setImageItems(items);
        }
        ResultRowReader &connection
            = *AppActivator::getDefault()->getDataAccessHandle()->openConnection();
        // The entry is new, so there is no earlier state to pass. As with the composite record,
        // the registry learns of it after the commit.
        ChangeDaoConstants::get().CHILD_COLLECTION_SYNC.save(connection, nullptr, entry);
        connection.commit();
        registry().addEntryRecord(entry);
        auto *editor = dynamic_cast<platform::FormEditor *>(
            page.openEditor(std::make_shared<EntryRecordEditorInput>(entry, QString(), QString()),
                QString::fromLatin1(AppConstants::EDITOR_ENTRY_RECORD)));
        if (editor)
            editor->setActivePage(QString::fromLatin1(EntryEditorPageA::PAGE_ID));
        // The references page belongs to the entry editor, so the composite record's editor is not
        // opened as well.
        return;
    }
    auto *editor = dynamic_cast<platform::FormEditor *>(
        page.openEditor(std::make_shared<CompositeRecordEditorInput>(record, QString(), QString()),
            QString::fromLatin1(AppConstants::EDITOR_COMPOSITE_RECORD)));
    if (!editor)
        return;
    if (what == QLatin1String("pictures")) {
        editor->setActivePage(QString::fromLatin1(RecordPicturesPage::PAGE_ID));
        return;
    }
    // The details page is the second page.
    editor->setActivePage(1);
    // "group-picture" selects the same row for every variant; "picture-entry" picks one of the two
    // entries. The texts repeat the names given in compositeWithPictures.
    const QString label = what == QLatin1String("group-picture")
        ? QStringLiteral("Survey overview")
        : (variant == QLatin1String("empty") ? QStringLiteral("No picture yet")
                                             : QStringLiteral("Frogspawn"));
    // The short delay lets the event loop run after the page switch before the tree is searched.
    // All trees under the page tabs are tried in turn until one has the label, and a miss is
    // reported on stderr.
    QTimer::singleShot(300, [editor, label] {
        for (QTreeView *tree : editor->getPageTabs()->findChildren<QTreeView *>())
            if (selectTreeRow(tree, label))
                return;
        std::fprintf(stderr, "no tree row %s\n", qPrintable(label));
    });
}

// Opens what was asked for, or puts itself off while there is no window. A name that fits no
// branch does nothing, and the application stays open as usual.
void show(const QString &what, const QString &variant)
{
    platform::Workbench *workbench = platform::Workbench::getInstance();
    platform::WorkbenchWindow *window = workbench ? workbench->getActiveWorkbenchWindow() : nullptr;
    if (!window) {
        // Tries again every half second for as long as there is no active window. The strings are
        // captured by value because this call has returned by the time the timer fires.
        QTimer::singleShot(500, [what, variant] { show(what, variant); });
        return;
    }
    if (what == QLatin1String("pictures") || what == QLatin1String("references")
        || what == QLatin1String("group-picture") || what == QLatin1String("picture-entry")) {
        showPictures(*window->getActivePage(), what, variant);
    } else if (what == QLatin1String("details")) {
        const auto records
            = AppActivator::getDefault()->getRecordRegistry()->getTextDetailsRecordList();
        if (records && !records->empty())
            window->getActivePage()->openEditor(std::make_shared<TextDetailsRecordEditorInput>(
                                                    records->front(), QString(), QString()),
                QString::fromLatin1(AppConstants::EDITOR_TEXT_DETAILS_RECORD));
    } else if (const auto editor = EDITORS.find(what); editor != EDITORS.end()) {
        // Reached after the picture names and "details", which have branches of their own, and
        // before the wizard names.
        editor->second(*window->getActivePage());
    } else if (what == QLatin1String("display") || what == QLatin1String("records")) {
        // Created on the heap because show() returns at once and the dialog has to outlive this
        // function; the attribute below deletes it when it is closed.
        auto *dialog = new platform::PreferenceDialog(window, workbench->getPreferenceManager(),
            &AppActivator::getDefault()->getPreferenceStore());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->selectPage(QString::fromLatin1(what == QLatin1String("display")
                ? DisplayOptionsPreferencePage::PAGE_ID
                : RecordSelectionPreferencePage::PAGE_ID));
        dialog->show();
    } else if (what == QLatin1String("menu")) {
        // The search goes through nested menus too and compares the title with its mnemonic mark,
        // so "New" alone would not match. The first hit is enough.
        for (QMenu *menu : window->menuBar()->findChildren<QMenu *>()) {
            if (menu->title() == QStringLiteral("&New")) {
                // Opens the submenu by itself at a point 120 by 60 pixels inside the window;
                // popup() does not wait for a choice.
                menu->popup(window->mapToGlobal(QPoint(120, 60)));
                break;
            }
        }
    } else if (what == QLatin1String("list")) {
        // Edit > Lists: the variant is the list's code, or "linked".
        platform::EvaluationContext context;
        context.activeWindow = window;
        // For example, "list 3" passes "3" on as it stands, while "list linked" is replaced by the
        // application's own parameter value.
        workbench->getCommandService().executeCommand(
            QString::fromLatin1(AppConstants::COMMAND_EDIT_VALUE_LIST),
            { { QString::fromLatin1(AppConstants::PARAMETER_VALUE_LIST),
                variant == QLatin1String("linked")
                    ? QString::fromLatin1(AppConstants::LINKED_VALUES_PARAMETER)
                    : variant } },
            context);
    } else if (const auto wizard = WIZARDS.find(what); wizard != WIZARDS.end()) {
        // The timer is set before the command is run, because a modal wizard can hold up the call
        // until it is closed; the timer then fires while the wizard is open.
        if (what == QLatin1String("e")) {
            // Two entries, to see the table's rows.
            QTimer::singleShot(1000, [] {
                // The button is found by its object name in whatever modal window is active after
                // a second. Without such a window or button nothing is clicked.
                if (QWidget *dialog = QApplication::activeModalWidget())
                    if (auto *add = dialog->findChild<QPushButton *>(QStringLiteral("addButton")))
                        for (int i = 0; i < 2; ++i)
                            add->click();
            });
        }
        platform::EvaluationContext context;
        context.activeWindow = window;
        // The wizard is opened through the command with its id as parameter, on the window set in
        // the context.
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
    // Qt builds the default places for settings and application data from these names, so they are
    // set before any activator starts.
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationName(QStringLiteral("QuillmereDemo"));
    // Both the directory and the name are required; the variant is optional and stays empty when
    // left out.
    if (argc < 3) {
        std::fprintf(stderr, "usage: record_forms_demo <data dir> <entry|a..f|details|menu|list 1..9|linked|...>\n");
        return 2;
    }
    AppActivator::StartContext context;
    context.dataDirectory = QString::fromLocal8Bit(argv[1]);
    // Has to come before run(), so that the sample rows are there when the application starts on
    // the directory.
    seed(context.dataDirectory);
    const QString what = QString::fromLocal8Bit(argv[2]);
    const QString variant = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    // Set before run(), which starts the application; the timer fires once events are being
    // handled, and show() waits further if the window is not up by then.
    QTimer::singleShot(1000, [what, variant] { show(what, variant); });
    return AppApplication().run(context);
}
