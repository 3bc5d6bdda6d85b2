/*
 * Runs the preference dialog over a store in a temporary file and checks what reaches that store
 * on OK, on cancel and after restoring the defaults. The fixture registers page nodes with a
 * manager, the dialog builds its tree from that manager, and the tests reach the field editors
 * through pointers the sample page keeps. Edits stay in the editors until OK, which is why several
 * tests count the store's change signals. One test covers two lists that depend on each other,
 * another the removal of nodes.
 */
#include "platform/ui/workbench/PreferenceDialog.h"
#include "platform/base/PreferenceStore.h"
#include "platform/ui/workbench/BooleanFieldEditor.h"
#include "platform/ui/workbench/ComboFieldEditor.h"
#include "platform/ui/workbench/FieldEditorPreferencePage.h"
#include "platform/ui/workbench/PreferenceManager.h"
#include "platform/ui/workbench/RadioGroupFieldEditor.h"
#include "platform/ui/workbench/StringFieldEditor.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace quillmere::platform::test {

namespace {

// A page like the application's: a list whose choice decides the entries of a
// second list, a text, a flag and a two-way option.
class SamplePage : public FieldEditorPreferencePage
{
public:
    // These pointers are null until createFieldEditors has run, so a test must open the page
    // before using them.
    StringFieldEditor *name = nullptr;
    BooleanFieldEditor *flag = nullptr;
    RadioGroupFieldEditor *unit = nullptr;
    ComboFieldEditor *group = nullptr;
    ComboFieldEditor *member = nullptr;

protected:
    void createFieldEditors() override
    {
        name = new StringFieldEditor("name", "Name:");
        addField(name);
        flag = new BooleanFieldEditor("flag", "Flag");
        addField(flag);
        unit = new RadioGroupFieldEditor(
            "unit", "Unit", 2, { { "Metric", "metric" }, { "Imperial", "imperial" } });
        addField(unit);
        group = new ComboFieldEditor("group", "Group:", { { "Fruit", "1" }, { "Tools", "2" } });
        addField(group);
        // Built from the stored group, so the list fits from the beginning without waiting for a
        // change. The page must therefore have its store by now. With group "1" the entries are
        // (none), Apple and Pear.
        member = new ComboFieldEditor(
            "member", "Member:", membersOf(getPreferenceStore()->getString("group")));
        addField(member);
    }

    void propertyChange(const PropertyChange &change) override
    {
        // The source is compared by editor, not by preference name. A change in another editor
        // leaves the member list as it is.
        if (change.source == group)
            member->setEntries(membersOf(change.newValue.toString()));
    }

private:
    static ComboFieldEditor::Entries membersOf(const QString &group)
    {
        // This entry comes first in every list and equals the default of "member", so falling back
        // to the first entry gives the default value. A group other than "1" or "2" gets this
        // entry alone.
        ComboFieldEditor::Entries entries { { "(none)", "(none)" } };
        if (group == "1")
            entries.insert(entries.end(), { { "Apple", "11" }, { "Pear", "12" } });
        else if (group == "2")
            entries.insert(entries.end(), { { "Saw", "21" } });
        return entries;
    }
};

} // namespace

class PreferenceDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        store = std::make_unique<PreferenceStore>(dir.filePath("prefs.ini"));
        // No default is set for "flag", and nothing is stored yet. Each test that needs a stored
        // value sets it before it creates the dialog.
        store->setDefault("name", "nobody");
        store->setDefault("unit", "metric");
        store->setDefault("group", "1");
        store->setDefault("member", "(none)");
        manager.addToRoot(std::make_unique<PreferenceNode>(
            "general", "General", [] { return std::make_unique<SamplePage>(); }));
        // A child is added under its parent's path and is afterwards found as
        // "general/general.more".
        manager.addTo("general", std::make_unique<PreferenceNode>("general.more", "More", [] {
            return std::make_unique<SamplePage>();
        }));
        manager.addToRoot(std::make_unique<PreferenceNode>(
            "other", "Other", [] { return std::make_unique<SamplePage>(); }));
    }

    // The cast holds because every node registered in SetUp creates a SamplePage. A failed
    // selection is reported here but does not end the test, so callers may check the pointer
    // themselves.
    SamplePage *openPage(PreferenceDialog &dialog)
    {
        EXPECT_TRUE(dialog.selectPage("general"));
        return static_cast<SamplePage *>(dialog.getCurrentPage());
    }

    // Declared before the store so that it is destroyed after it: the store's file lies in this
    // directory.
    QTemporaryDir dir;
    std::unique_ptr<PreferenceStore> store;
    PreferenceManager manager;
};

TEST_F(PreferenceDialogTest, okStoresTheEditedValuesAndTheStoreSignalsEachChange)
{
    PreferenceDialog dialog(nullptr, manager, store.get());
    SamplePage *page = openPage(dialog);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name->getTextControl()->text(), "nobody") << "the default is shown";

    // The spy starts once the page is open, so it counts only what the edits and OK cause.
    QSignalSpy changes(store.get(), &PreferenceStore::propertyChanged);
    page->name->getTextControl()->setText("Ada");
    page->flag->getCheckBox()->setChecked(true);
    page->unit->choose("imperial");
    EXPECT_EQ(changes.count(), 0) << "nothing is stored before OK";

    EXPECT_TRUE(dialog.okPressed());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(store->getString("name"), "Ada");
    EXPECT_TRUE(store->getBoolean("flag"));
    EXPECT_EQ(store->getString("unit"), "imperial");
    // Only the three edited fields signal; group and member were not touched. Each signal carries
    // the name, the old value and the new one, and the old name is the default "nobody" because
    // nothing had been stored.
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.at(0).at(0).toString(), "name");
    EXPECT_EQ(changes.at(0).at(1).toString(), "nobody");
    EXPECT_EQ(changes.at(0).at(2).toString(), "Ada");

    // A second store on the same file knows only what was written to disk, not what the first one
    // holds in memory.
    PreferenceStore reread(dir.filePath("prefs.ini"));
    EXPECT_EQ(reread.getString("name"), "Ada") << "OK writes the file";
}

TEST_F(PreferenceDialogTest, cancelChangesNothing)
{
    // The stored value differs from the default "nobody", so a cancel that fell back to the
    // defaults would be noticed as well.
    store->setValue("name", "Ada");
    PreferenceDialog dialog(nullptr, manager, store.get());
    SamplePage *page = openPage(dialog);
    QSignalSpy changes(store.get(), &PreferenceStore::propertyChanged);
    page->name->getTextControl()->setText("Grace");
    page->unit->choose("imperial");
    dialog.cancelPressed();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(store->getString("name"), "Ada");
    EXPECT_EQ(store->getString("unit"), "metric");
}

TEST_F(PreferenceDialogTest, choosingInOneComboRefillsTheDependentComboAtOnce)
{
    // Group is still at its default "1", so the list has three entries and "12" is Pear.
    store->setValue("member", "12");
    PreferenceDialog dialog(nullptr, manager, store.get());
    SamplePage *page = openPage(dialog);
    EXPECT_EQ(page->member->getEntries().size(), 3U);
    EXPECT_EQ(page->member->value().toString(), "12");

    // Index 1 is Tools with the value "2". The page's propertyChange then gives the member list
    // (none) and Saw, in which "12" no longer occurs.
    page->group->getComboBox()->setCurrentIndex(1);
    ASSERT_EQ(page->member->getEntries().size(), 2U);
    EXPECT_EQ(page->member->getEntries()[1].first, "Saw");
    EXPECT_EQ(page->member->value().toString(), "(none)")
        << "a value the new list lacks falls back to the first entry";
    // The entries and the visible combo box are checked separately, since a refill has to reach
    // both.
    EXPECT_EQ(page->member->getComboBox()->count(), 2);

    EXPECT_TRUE(dialog.okPressed());
    EXPECT_EQ(store->getString("group"), "2");
    EXPECT_EQ(store->getString("member"), "(none)");
}

TEST_F(PreferenceDialogTest, aStoredValueThatMatchesNoChoiceSurvivesAnUntouchedOk)
{
    // The radio group offers only "metric" and "imperial", so its value is an invalid QVariant. OK
    // must not write that over the stored text.
    store->setValue("unit", "furlongs");
    PreferenceDialog dialog(nullptr, manager, store.get());
    SamplePage *page = openPage(dialog);
    EXPECT_FALSE(page->unit->value().isValid()) << "no choice is shown";
    EXPECT_TRUE(dialog.okPressed());
    EXPECT_EQ(store->getString("unit"), "furlongs");
}

TEST_F(PreferenceDialogTest, restoreDefaultsShowsTheDefaultsAndOkStoresThem)
{
    // Both values differ from their defaults, so the checks below can pass only if the defaults
    // were really put back.
    store->setValue("name", "Ada");
    store->setValue("unit", "imperial");
    PreferenceDialog dialog(nullptr, manager, store.get());
    SamplePage *page = openPage(dialog);
    dialog.performDefaults();
    EXPECT_EQ(page->name->getTextControl()->text(), "nobody");
    EXPECT_EQ(page->unit->value().toString(), "metric");
    EXPECT_TRUE(dialog.okPressed());
    // Asks the store whether the value counts as a default, which says more than comparing the
    // text.
    EXPECT_TRUE(store->isDefault("name"));
    EXPECT_TRUE(store->isDefault("unit"));
}

TEST_F(PreferenceDialogTest, aRemovedNodeIsNotInTheDialogAndRemovingAMissingOneChangesNothing)
{
    ASSERT_NE(manager.find("general/general.more"), nullptr);
    // The first removal returns the node and a second one on the same path returns null, as does a
    // path whose parent does not exist.
    EXPECT_NE(manager.remove("general/general.more"), nullptr);
    EXPECT_EQ(manager.remove("general/general.more"), nullptr);
    EXPECT_EQ(manager.remove("nowhere/at.all"), nullptr);
    EXPECT_NE(manager.remove("other"), nullptr);

    // Created after the removals, so the tree shows the reduced set: General alone, without its
    // child.
    PreferenceDialog dialog(nullptr, manager, store.get());
    ASSERT_EQ(dialog.getTree()->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.getTree()->topLevelItem(0)->text(0), "General");
    EXPECT_EQ(dialog.getTree()->topLevelItem(0)->childCount(), 0);
    EXPECT_FALSE(dialog.selectPage("other"));
}

} // namespace quillmere::platform::test
