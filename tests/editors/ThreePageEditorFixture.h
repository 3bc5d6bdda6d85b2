/*
 * Gives editor tests a running workbench over a small, known set of rows, and short ways to reach
 * an editor's pages and to read the database back. The rows are written with SQL first, the
 * database is then set up again, and the workbench starts last. Tests go through the registry for
 * the record objects and through the connection for what is really stored, so that the two can be
 * compared after a save.
 */
#pragma once

#include "core/DataAccessHandle.h"
#include "core/RecordRegistry.h"
#include "core/ResultRowReader.h"
#include "editors/ThreePageFormEditor.h"
#include "model/AppConstants.h"
#include "model/DetailProfileRecord.h"
#include "model/DetailProfileRecordEditorInput.h"
#include "pages/EntryItemsPage.h"
#include "pages/EntryPicturesPage.h"
#include "pages/ThreePageEditorFirstPage.h"
#include "workbench/AppWorkbenchFixture.h"

#include <QApplication>
#include <QComboBox>

namespace quillmere::test {

// The program's workbench on a database with three detail profiles (54
// "Parent" linking to 55 "Free" with 2.5 of "Kilo", 55, and 56 "Other"), the
// references 10 and 11 of the first kind, two of the second and third, and two
// codes; the editor of a profile is opened on demand.
class ThreePageEditorFixture : public AppWorkbenchFixture
{
protected:
    static constexpr int PARENT_ID = 54;

    // The order matters: the base set-up provides the activator that seed() needs, and seed()
    // writes with plain SQL, past the registry. The second set-up of the same database comes after
    // it, so that stored() can find the seeded records before an editor is opened.
    void SetUp() override
    {
        AppWorkbenchFixture::SetUp();
        seed();
        activator.setUpDatabase(activator.getDatabaseName());
        startWorkbench();
    }

    ResultRowReader &connection() { return *activator.getDataAccessHandle()->openConnection(); }
    RecordRegistry &registry() { return *activator.getRecordRegistry(); }
    void exec(const char *sql, const QVariantList &params = {})
    {
        connection().executeUpdate(QString::fromLatin1(sql), params);
    }

    void seed()
    {
        // OR REPLACE lets the lookup rows take their fixed ids even where a row with that id
        // already exists. The profile and link inserts below have no such clause and need their
        // ids to be free.
        exec("INSERT OR REPLACE INTO flagged_lookup_c (id, name, first_flag, second_flag) VALUES "
             "(10, 'Blend', 0, 0), (11, 'Single', 0, 0)");
        exec("INSERT OR REPLACE INTO flagged_lookup_d (id, name, first_flag, second_flag) VALUES "
             "(1, 'Estate', 0, 0), (2, 'Reserve', 0, 0)");
        exec("INSERT OR REPLACE INTO flagged_lookup_e (id, name, first_flag, second_flag) VALUES "
             "(1, 'North', 0, 0), (2, 'South', 0, 0)");
        exec("INSERT OR REPLACE INTO coded_flagged_lookup (id, name, code, flag) VALUES "
             "(801, 'Kilo', 'K', 0), (802, 'Gram', 'G', 0)");
        // The link columns refer to the lookup rows inserted above. Profile 54 has all three links
        // set, while 55 and 56 leave some of them NULL.
        exec("INSERT INTO detail_profile_record (id, name, first_link_id, second_link_id, "
             "third_link_id, second_text, first_number) VALUES "
             "(54, 'Parent', 10, 1, 2, 'Dark and dry', 3), (55, 'Free', 11, NULL, 1, NULL, NULL), "
             "(56, 'Other', 11, NULL, NULL, NULL, NULL)");
        // Comes after the profiles because it names two of them: parent 54 and linked record 55,
        // with 801 for "Kilo".
        exec("INSERT INTO record_link (id, parent_id, linked_record_id, value, coded_lookup_id) "
             "VALUES (1, 54, 55, 2.5, 801)");
        connection().commit();
    }

    std::shared_ptr<DetailProfileRecord> stored(int id)
    {
        // An id that is not in the registry makes at() throw std::out_of_range, so a wrong id ends
        // the test here.
        return registry().getDetailProfileRecordMap().at(id);
    }

    // Opens the editor by its registered id and lets pending Qt events run before returning it.
    // The result is null when the page returns no editor or one of another type, so a test that
    // depends on it should check.
    ThreePageFormEditor *open(int id = PARENT_ID)
    {
        const auto record = stored(id);
        const QString name = record->getName().value_or(QString());
        auto *editor = dynamic_cast<ThreePageFormEditor *>(page()->openEditor(
            std::make_shared<DetailProfileRecordEditorInput>(record, name, name),
            QString::fromLatin1(AppConstants::EDITOR_DETAIL_PROFILE_RECORD)));
        QApplication::processEvents();
        return editor;
    }

    static ThreePageEditorFirstPage *firstPage(ThreePageFormEditor *editor)
    {
        // The page is made active before it is fetched, so a test works on the page that is
        // showing.
        editor->setActivePage(QString::fromLatin1(ThreePageEditorFirstPage::PAGE_ID));
        return editor->getFirstPage();
    }
    static EntryItemsPage *itemsPage(ThreePageFormEditor *editor)
    {
        editor->setActivePage(QString::fromLatin1(EntryItemsPage::PAGE_ID));
        return editor->getSecondPage();
    }
    static EntryPicturesPage *picturesPage(ThreePageFormEditor *editor)
    {
        editor->setActivePage(QString::fromLatin1(EntryPicturesPage::PAGE_ID));
        return editor->getThirdPage();
    }

    static void choose(QComboBox *combo, const QString &text)
    {
        // findText returns -1 for a text that is not in the list, and index -1 clears the
        // selection instead of failing.
        combo->setCurrentIndex(combo->findText(text));
    }

    bool save(ThreePageFormEditor *editor) { return page()->saveEditor(editor, false); }

    // Expects a query with one parameter, the id, and returns the first column, which is numbered
    // 1. With no matching row the result is an invalid QVariant, which tells a missing row from a
    // wrong value.
    QVariant storedValue(const char *sql, int id)
    {
        ResultSet result = connection().executeQuery(QString::fromLatin1(sql), { id });
        return result.next() ? result.value(1) : QVariant();
    }
};

} // namespace quillmere::test
