/*
 * Shows three tree views over one seeded registry and checks that their rows follow changes to the
 * records. Each test opens its view first and changes something afterwards, so what it reads back
 * comes from the view's own updating. Rows are compared as paths joined with slashes. The
 * synchronizer's maps are checked beside them, because a node that left the tree must also be gone
 * from the maps by id or year.
 */
#include "RecordViewFixture.h"

#include "model/CompositeRecordNode.h"
#include "model/EntryRecordNode.h"
#include "model/LookupGroupNode.h"
#include "model/NumberNode.h"
#include "workbench/DatedTreeSynchronizer.h"
#include "workbench/GroupedRecordViewA.h"
#include "workbench/GroupedRecordViewB.h"
#include "workbench/ModelListViewB.h"

#include <QSignalSpy>

namespace quillmere::test {
namespace {

const QString UNPLACED = AppConstants::translated(AppConstants::UNPLACED_LABEL);

// Two composite records in two groups, entries of two years.
class YearAndGroupViewTest : public RecordViewFixture
{
protected:
    void SetUp() override
    {
        RecordViewFixture::SetUp();
        ASSERT_GE(seed->registry().getLookupGroupList()->size(), 2U);
        oak = seed->composite(QStringLiteral("Oak"), seed->group(0), seed->member(0, 0));
        elm = seed->composite(QStringLiteral("Elm"), seed->group(1), seed->member(1, 0));
        seed->entry(QDate(2023, 5, 2), oak);
        seed->entry(QDate(2023, 1, 9), elm);
        seed->entry(QDate(2024, 3, 1), oak);
        seed->reloadRegistry();
        // After the reload both fields are looked up again by id, so the tests work with the
        // objects the registry now holds and not with those the seed returned.
        oak = registry().getCompositeRecordMap().at(*oak->getId());
        elm = registry().getCompositeRecordMap().at(*elm->getId());
    }

    RecordRegistry &registry() const { return seed->registry(); }
    // Compares the day only and returns the first match, or null when no entry has that date.
    // Callers use the result unchecked, so they must ask for a date that is present. Each entry
    // passed on the way needs a first date, since it is dereferenced.
    std::shared_ptr<EntryRecord> heldEntry(const QDate &date) const
    {
        for (const auto &entry : *registry().getEntryRecordList())
            if (entry->getFirstDate()->date() == date)
                return entry;
        return nullptr;
    }
    // Edits a copy and hands it to the registry under the same id, so the view learns of the new
    // date through the update and not through a change to the record it already holds.
    std::shared_ptr<EntryRecord> redated(const std::shared_ptr<EntryRecord> &entry, QDate date)
    {
        auto edited = entry->copy();
        edited->setFirstDate(QDateTime(date, QTime(12, 0)));
        registry().updateEntryRecord(edited);
        return edited;
    }

    std::shared_ptr<CompositeRecord> oak, elm;
};

TEST_F(YearAndGroupViewTest, entriesStandByYearAndDateAndFollowTheirChanges)
{
    auto *view = show<ModelListViewB>(AppConstants::VIEW_YEAR_TREE);
    // The seed adds 2 May before 9 January, so the order seen here comes from the dates and not
    // from the order of insertion.
    EXPECT_EQ(shown(view),
        QStringList({ "2023", "2023/09.01.2023 - Elm", "2023/02.05.2023 - Oak", "2024",
            "2024/01.03.2024 - Oak" }));
    const DatedTreeSynchronizer &sync = *view->getSynchronizer();

    // Within the year: the group is refreshed, the node stays.
    const auto node = sync.getRecordMap().at(*heldEntry(QDate(2023, 5, 2))->getId());
    // Oak moves from 2 May to 1 January and so passes Elm on 9 January: the two rows below 2023
    // change places.
    redated(heldEntry(QDate(2023, 5, 2)), QDate(2023, 1, 1));
    EXPECT_EQ(shown(view).mid(0, 3),
        QStringList({ "2023", "2023/01.01.2023 - Oak", "2023/09.01.2023 - Elm" }));
    // The id survives the update, so the lookup by the node's present record must lead back to the
    // very node fetched before the change.
    EXPECT_EQ(sync.getRecordMap().at(*node->getRecord()->getId()), node);

    // An equal date and related record keep the node's own record.
    const auto before = node->getRecord();
    // The copy is a different object with the same content. Comparing the pointers afterwards
    // shows that the node did not take it over.
    registry().updateEntryRecord(before->copy());
    EXPECT_EQ(node->getRecord(), before);

    // To another year: the node moves and the emptied year goes.
    redated(heldEntry(QDate(2024, 3, 1)), QDate(2023, 12, 24));
    EXPECT_EQ(shown(view),
        QStringList(
            { "2023", "2023/01.01.2023 - Oak", "2023/09.01.2023 - Elm", "2023/24.12.2023 - Oak" }));
    // The year's key must go together with its row, since 2024 held only the entry that has just
    // moved.
    EXPECT_EQ(sync.getYearMap().count(2024), 0U);

    // A new year, then its last entry's removal.
    auto late = seed->entry(QDate(2026, 7, 7), elm);
    registry().addEntryRecord(late);
    EXPECT_TRUE(shown(view).contains("2026/07.07.2026 - Elm"));
    // Adding a record also selects its node.
    EXPECT_EQ(selected(view).front(), sync.getRecordMap().at(*late->getId()));
    registry().removeEntryRecord(late);
    EXPECT_FALSE(shown(view).contains("2026"));
    EXPECT_EQ(sync.getYearMap().count(2026), 0U);
}

TEST_F(YearAndGroupViewTest, aNewDatePatternRelabelsTheEntriesWithoutAReload)
{
    auto *view = show<ModelListViewB>(AppConstants::VIEW_YEAR_TREE);
    const auto root = view->getViewer()->getInput();
    // Sends the pattern as an event only, without writing a preference, so the view has to take
    // the value from the event's property.
    const auto sendPattern = [this](const QString &pattern) {
        activator.getEventAdmin().sendEvent({ QLatin1String(AppConstants::TOPIC_DATE_PATTERN),
            { { QLatin1String(AppConstants::PROPERTY_PREFERENCE_VALUE), pattern } } });
    };
    sendPattern(QLatin1String(AppConstants::DATE_PATTERN_ALTERNATIVE));
    // Row 0 is the year 2023, so row 1 is its earliest entry, 9 January.
    EXPECT_EQ(shown(view).at(1), QStringLiteral("2023/2023-01-09 - Elm"));
    EXPECT_EQ(view->getViewer()->getInput(), root) << "relabelled, not rebuilt";
    // Taken as it stands, this pattern would show 01/09/23.
    sendPattern(QStringLiteral("MM/dd/yy"));
    EXPECT_EQ(shown(view).at(1), QStringLiteral("2023/09.01.2023 - Elm"))
        << "any other pattern gives the default one";
}

TEST_F(YearAndGroupViewTest, aRenamedCompositeRecordRelabelsItsEntriesAtOnce)
{
    auto *view = show<ModelListViewB>(AppConstants::VIEW_YEAR_TREE);
    // Reading the tree before the spy is attached keeps signals raised by the reading out of the
    // count.
    shown(view);
    // The tree repaints the rows whose data changed, and only those.
    QSignalSpy changed(view->getViewer()->getTree()->model(), &QAbstractItemModel::dataChanged);
    auto renamed = oak->copy();
    renamed->setName(QStringLiteral("Oak Grove"));
    registry().updateCompositeRecord(renamed);
    // Takes the text at the first index of each signal. A repaint of Elm's row, or a second one of
    // an Oak row, would lengthen the list and fail the comparison.
    QStringList repainted;
    for (const QList<QVariant> &signal : changed)
        repainted << signal.at(0).toModelIndex().data().toString();
    // The order of the signals does not matter. Sorting as text puts 01.03.2024 before 02.05.2023.
    repainted.sort();
    EXPECT_EQ(repainted, QStringList({ "01.03.2024 - Oak Grove", "02.05.2023 - Oak Grove" }));
}

TEST_F(YearAndGroupViewTest, anEntryWithoutADateShowsAmongTheUnplacedRecords)
{
    auto *view = show<ModelListViewB>(AppConstants::VIEW_YEAR_TREE);
    auto undated = std::make_shared<EntryRecord>();
    // This entry is built directly and not by the seed, so it gets its id by hand.
    undated->setId(4711);
    undated->setRelatedRecord(oak);
    registry().addEntryRecord(undated);
    // The date part of the label stays empty, which leaves " - Oak" below the unplaced node.
    EXPECT_TRUE(shown(view).contains(UNPLACED + QStringLiteral("/ - Oak")));
    registry().removeEntryRecord(undated);
    EXPECT_FALSE(shown(view).contains(UNPLACED));

    // The entry was removed above, so its id is unknown now: removing it again must do nothing,
    // and updating it must not add it.
    const QStringList before = shown(view);
    registry().removeEntryRecord(undated);
    registry().updateEntryRecord(undated);
    EXPECT_EQ(shown(view), before) << "an unknown id changes nothing";
}

TEST_F(YearAndGroupViewTest, compositeRecordsStandBelowTheirGroupAndMember)
{
    auto *view = show<GroupedRecordViewA>(AppConstants::VIEW_GROUPED_A);
    const auto &sync = *view->getSynchronizer();
    const QString groupA = *seed->group(0)->getName();
    const QString memberA = *seed->member(0, 0)->getName();
    const QString memberB = *seed->member(0, 1)->getName();
    // The number after a group counts its members, the number after a member counts its records.
    EXPECT_TRUE(shown(view).contains(groupA + " (1)/" + memberA + " (1)/Oak"));

    // Two members under one group.
    auto ash = seed->composite(QStringLiteral("Ash"), seed->group(0), seed->member(0, 1));
    registry().addCompositeRecord(ash);
    EXPECT_TRUE(shown(view).contains(groupA + " (2)/" + memberB + " (1)/Ash"));
    EXPECT_EQ(selected(view).front(), sync.getRecordMap().at(*ash->getId()));

    // A member first met under one group keeps its node there.
    auto odd = seed->composite(QStringLiteral("Odd"), seed->group(1), seed->member(0, 0));
    // Odd names the second group, but its member already stands below the first. The member's
    // count rises to 2 while the group still shows 2, for two members and not for three records.
    registry().addCompositeRecord(odd);
    EXPECT_TRUE(shown(view).contains(groupA + " (2)/" + memberA + " (2)/Odd"));

    // One of several leaves the member; the only one takes group and member along.
    registry().removeCompositeRecord(odd);
    EXPECT_TRUE(shown(view).contains(groupA + " (2)/" + memberA + " (1)/Oak"));
    const auto elmGroup = *seed->group(1)->getId();
    // Makes sure the group is present first, so that the zero below proves a removal.
    ASSERT_EQ(sync.getGroupMap().count(elmGroup), 1U);
    registry().removeCompositeRecord(elm);
    EXPECT_EQ(sync.getGroupMap().count(elmGroup), 0U);
    EXPECT_EQ(sync.getSubgroupMap().count(*seed->member(1, 0)->getId()), 0U);
    // Group rows carry a count after the name, so the name is searched for in the joined text and
    // not as a whole row.
    EXPECT_FALSE(shown(view).join('|').contains(*seed->group(1)->getName()));

    // A renamed record is relabelled in place; a moved one finds its new member.
    auto renamed = oak->copy();
    renamed->setName(QStringLiteral("Oakwood"));
    registry().updateCompositeRecord(renamed);
    EXPECT_TRUE(shown(view).contains(groupA + " (2)/" + memberA + " (1)/Oakwood"));
    auto movedAsh = registry().getCompositeRecordMap().at(*ash->getId())->copy();
    movedAsh->setGroupMember(seed->member(0, 0));
    registry().updateCompositeRecord(movedAsh);
    // Ash joins Oakwood, which gives the member 2 records. The member it left is empty and
    // disappears, so the group falls from 2 to 1.
    EXPECT_TRUE(shown(view).contains(groupA + " (1)/" + memberA + " (2)/Ash"));
    EXPECT_EQ(sync.getSubgroupMap().count(*seed->member(0, 1)->getId()), 0U);
}

TEST_F(YearAndGroupViewTest, detailProfilesWithoutTheirLinksShowAmongTheUnplacedRecords)
{
    auto *view = show<GroupedRecordViewB>(AppConstants::VIEW_GROUPED_B);
    // Both lists must hold something, because front() on an empty one is undefined.
    ASSERT_FALSE(registry().getFlaggedLookupCList()->empty());
    ASSERT_FALSE(registry().getFlaggedLookupDList()->empty());
    const auto first = registry().getFlaggedLookupCList()->front();
    const auto second = registry().getFlaggedLookupDList()->front();
    auto linked = seed->detailProfile(QStringLiteral("Linked"), first, second);
    registry().addDetailProfileRecord(linked);
    EXPECT_TRUE(shown(view).contains(*first->getName() + "/" + *second->getName() + "/Linked"));

    // One missing link is enough: although the first is set, the profile stands directly below the
    // unplaced node, with no level for that link.
    auto loose = seed->detailProfile(QStringLiteral("Loose"), first, nullptr);
    registry().addDetailProfileRecord(loose);
    EXPECT_TRUE(shown(view).contains(UNPLACED + QStringLiteral("/Loose")));
}

} // namespace
} // namespace quillmere::test
