/*
 * Runs the two preference pages inside a real preference dialog, over the workbench and activator
 * of the base fixture. SetUp turns each event on the four watched topics into a "topic=value"
 * string in sent, so a test can compare what was announced as a plain list. The tests open a page
 * by its id, change its editors, end the dialog with OK or Cancel, and then look at the preference
 * store, the activator and sent. The expected combo box rows are worked out from the record
 * registry, not written down as fixed names.
 */
#include "workbench/DisplayOptionsPreferencePage.h"
#include "workbench/RecordSelectionPreferencePage.h"

#include "core/LookupGroupMemberGroupIndex.h"
#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "platform/base/EventAdmin.h"
#include "platform/base/PreferenceStore.h"
#include "platform/ui/workbench/PreferenceDialog.h"
#include "workbench/AppWorkbenchFixture.h"

#include <QComboBox>

namespace quillmere::test {

namespace {

class PreferencePagesTest : public AppWorkbenchFixture
{
protected:
    void SetUp() override
    {
        AppWorkbenchFixture::SetUp();
        startWorkbench();
        // Subscribing comes after startWorkbench(), so events sent while the workbench starts do
        // not end up in sent.
        for (const char *topic : { AppConstants::TOPIC_PREF_WEIGHT_UNIT,
                 AppConstants::TOPIC_PREF_LENGTH_UNIT, AppConstants::TOPIC_PREF_THIRD,
                 AppConstants::TOPIC_DATE_PATTERN }) {
            subscriptions.push_back(activator.getEventAdmin().subscribe(QLatin1String(topic),
                [this](const platform::Event &event) {
                    // An event without the value property still leaves an entry, "topic=", because
                    // a default QVariant converts to an empty text. An unexpected event therefore
                    // cannot go unnoticed.
                    sent << event.topic + QLatin1Char('=')
                            + event.properties
                                  .value(QLatin1String(AppConstants::PROPERTY_PREFERENCE_VALUE))
                                  .toString();
                }));
        }
    }

    std::unique_ptr<platform::PreferenceDialog> openDialog(const char *pageId)
    {
        auto dialog = std::make_unique<platform::PreferenceDialog>(nullptr,
            workbench->getPreferenceManager(), &activator.getPreferenceStore());
        // EXPECT is used because ASSERT does not compile in a function that returns a value. The
        // dialog is handed back even when the page was not found.
        EXPECT_TRUE(dialog->selectPage(QString::fromLatin1(pageId)));
        return dialog;
    }

    // The shown names of a group's members after the no-selection row.
    QStringList expectedMembers(int32_t groupId) const
    {
        QStringList names { AppConstants::translated(RecordSelectionPreferencePage::NO_SELECTION) };
        // A group the index does not know yields a null result, and the expectation is then the
        // no-selection row alone. A member without a name counts as an empty row, so the number of
        // rows still matches.
        if (const auto members = activator.getRecordRegistry()->getLookupGroupMemberGroupIndex()->get(groupId))
            for (const auto &member : *members)
                names << member->getName().value_or(QString());
        return names;
    }

    static QStringList shown(const QComboBox *combo)
    {
        QStringList names;
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        return names;
    }

    QStringList sent;
    // Declared after sent and so destroyed before it: the list the handlers append to outlives the
    // subscription objects.
    std::vector<platform::EventSubscription> subscriptions;
};

} // namespace

TEST_F(PreferencePagesTest, theMemberListFollowsTheChosenGroupAtOnce)
{
    const auto groups = activator.getRecordRegistry()->getLookupGroupList();
    // The choice of another group below reads entries 0 and 1, so fewer than two groups must end
    // the test here.
    ASSERT_GE(groups->size(), 2u);
    auto dialog = openDialog(RecordSelectionPreferencePage::PAGE_ID);
    auto *page = dynamic_cast<RecordSelectionPreferencePage *>(dialog->getCurrentPage());
    ASSERT_NE(page, nullptr);
    QComboBox *groupCombo = page->getGroupEditor()->getComboBox();
    QComboBox *memberCombo = page->getMemberEditor()->getComboBox();

    // Nothing stored: group 1 and its members.
    EXPECT_EQ(groupCombo->currentData().toString(), QStringLiteral("1"));
    EXPECT_EQ(shown(memberCombo), expectedMembers(1));
    EXPECT_EQ(groupCombo->count(), int(groups->size()));

    // Picks a group other than group 1 whatever the list order. With ids 1, 2 the second entry
    // gives 2; with ids 2, 1 the second entry is group 1, so the first is taken and the result is
    // again 2.
    const int32_t otherId = *groups->at(1)->getId() == 1 ? *groups->at(0)->getId()
                                                         : *groups->at(1)->getId();
    // The combo box keeps the group id as text in its item data, so the search needs the number as
    // a string; an int would not match.
    groupCombo->setCurrentIndex(groupCombo->findData(QString::number(otherId)));
    EXPECT_EQ(shown(memberCombo), expectedMembers(otherId));
    // Row 0 is the no-selection row. A member chosen under the previous group must not carry over,
    // and this is also why OK stores the member id 0 below.
    EXPECT_EQ(memberCombo->currentIndex(), 0);

    // Only OK stores; the new-record pages read the stored ids.
    EXPECT_TRUE(dialog->okPressed());
    EXPECT_EQ(activator.getPreferenceStore().getInt(QLatin1String(AppConstants::PREF_LAST_GROUP_ID)),
        otherId);
    EXPECT_EQ(activator.getPreferenceStore().getInt(
                  QLatin1String(AppConstants::PREF_LAST_GROUP_MEMBER_ID)),
        0);
}

TEST_F(PreferencePagesTest, aStoredGroupIdThatDoesNotParseCountsAsGroupOne)
{
    // None of these is a whole number: "1.5" must not be cut to a number and "x1" must not be read
    // from its digit. The fallback is group 1, the same group the page shows when nothing is
    // stored.
    for (const char *stored : { "", "x1", "1.5" })
        EXPECT_EQ(RecordSelectionPreferencePage::groupIdOf(QLatin1String(stored)), 1) << stored;
    EXPECT_EQ(RecordSelectionPreferencePage::groupIdOf(QStringLiteral("12")), 12);
    // A group without members offers only the no-selection row.
    RecordSelectionPreferencePage page(activator.getRecordRegistry());
    EXPECT_EQ(page.memberEntries(99999).size(), 1u);
    // A page built without a registry must still answer with one entry instead of reading through
    // the null pointer.
    RecordSelectionPreferencePage withoutRecords(nullptr);
    EXPECT_EQ(withoutRecords.memberEntries(1).size(), 1u);
}

TEST_F(PreferencePagesTest, okAnnouncesExactlyTheWatchedOptionsThatChangedOnce)
{
    // The index into options() is also the index given to getEditor() below, so the order of the
    // table and the order of the editors have to agree.
    const auto key = [](int option) {
        return QLatin1String(DisplayOptionsPreferencePage::options()[std::size_t(option)].key);
    };
    {
        // OK without an edit must announce nothing. The inner block destroys this dialog before
        // the next one is opened.
        auto dialog = openDialog(DisplayOptionsPreferencePage::PAGE_ID);
        EXPECT_TRUE(dialog->okPressed());
    }
    EXPECT_TRUE(sent.isEmpty()) << sent.join(u',').toStdString();

    // Cancel stores and announces nothing.
    {
        auto dialog = openDialog(DisplayOptionsPreferencePage::PAGE_ID);
        auto *page = dynamic_cast<DisplayOptionsPreferencePage *>(dialog->getCurrentPage());
        ASSERT_NE(page, nullptr);
        page->getEditor(0)->choose(QLatin1String(AppActivator::UNIT_IMPERIAL));
        dialog->cancelPressed();
    }
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(activator.getPreferenceStore().getString(key(0)),
        QLatin1String(AppActivator::UNIT_DEFAULT));

    // One option, the value to choose and the topic expected to carry it; a null topic means that
    // no event may arrive.
    struct Row
    {
        int option;
        const char *value;
        const char *topic;
    };
    const Row rows[] = {
        { 0, AppActivator::UNIT_IMPERIAL, AppConstants::TOPIC_PREF_WEIGHT_UNIT },
        { 1, AppActivator::UNIT_IMPERIAL, AppConstants::TOPIC_PREF_LENGTH_UNIT },
        { 2, "compact", AppConstants::TOPIC_PREF_THIRD },
        { 3, AppConstants::DATE_PATTERN_ALTERNATIVE, AppConstants::TOPIC_DATE_PATTERN },
        // An option nobody watches is stored and announces nothing.
        { 4, "fahrenheit", nullptr },
    };
    // The store keeps its values from pass to pass. In the second pass option 0 is already
    // imperial, and the exact comparison with one entry shows that only option 1 is announced, not
    // every option that differs from its default.
    for (const Row &row : rows) {
        sent.clear();
        auto dialog = openDialog(DisplayOptionsPreferencePage::PAGE_ID);
        auto *page = dynamic_cast<DisplayOptionsPreferencePage *>(dialog->getCurrentPage());
        ASSERT_NE(page, nullptr);
        page->getEditor(row.option)->choose(QLatin1String(row.value));
        EXPECT_TRUE(dialog->okPressed());
        const QStringList expected = row.topic
            ? QStringList { QLatin1String(row.topic) + QLatin1Char('=') + QLatin1String(row.value) }
            : QStringList {};
        EXPECT_EQ(sent, expected) << row.option;
        EXPECT_EQ(activator.getPreferenceStore().getString(key(row.option)),
            QLatin1String(row.value));
    }
    // The activator itself must have followed the stored values, not just the store and the
    // listeners.
    EXPECT_EQ(activator.getFirstPreferenceText(), QLatin1String(AppActivator::UNIT_IMPERIAL));
    EXPECT_EQ(activator.getSecondPreferenceText(), QLatin1String(AppActivator::UNIT_IMPERIAL));
    EXPECT_EQ(activator.getDatePattern(), QLatin1String(AppConstants::DATE_PATTERN_ALTERNATIVE));
    // Month 12 and day 31 cannot be mistaken for each other, and 9:05 shows that hour and minute
    // are padded to two digits.
    EXPECT_EQ(activator.getDateTimeFormat().format(QDateTime(QDate(2026, 12, 31), QTime(9, 5))),
        QStringLiteral("2026-12-31 09:05"));
}

} // namespace quillmere::test
