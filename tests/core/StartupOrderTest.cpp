/*
 * Checks that references between stored records come back as shared objects after a restart.
 * AppActivator is started twice on one data folder: the first run links new records to lookup
 * records from its registry and saves them, and the second loads everything anew. The references
 * are then compared by pointer with the second run's registry, since equal ids would not tell a
 * copy from the registry's own record.
 */
#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "core/LookupGroupIdIndex.h"
#include "core/LookupGroupMemberIdIndex.h"
#include "core/RecordRegistry.h"
#include "core/UnitOfWork.h"
#include "model/CodedFlaggedLookup.h"
#include "model/CompositeRecord.h"
#include "model/DetailProfileRecord.h"
#include "model/EntryDatedLinkItem.h"
#include "model/EntryRecord.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/FlaggedLookupE.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "model/SimpleLookupA.h"
#include "persistence/ChangeDaoConstants.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// The registry's own record of `record`'s class and id.
template<typename T>
std::shared_ptr<T> own(const RecordIdMap<T> &map, const std::shared_ptr<T> &record)
{
    // An absent record, a record without an id and an id unknown to the map all give null. A null
    // reference would therefore equal its own result, which is why the test asserts that each
    // reference is present before it compares.
    if (!record || !record->getId())
        return nullptr;
    const auto found = map.find(*record->getId());
    return found == map.end() ? nullptr : found->second;
}

// Records refer to records loaded before them: each stored reference must come
// back as the registry's own record, not a copy and not absent.
TEST(StartupOrderTest, everyStoredReferencePointsAtTheRegistrysOwnRecordAfterARestart)
{
    QTemporaryDir dir;
    AppActivator::StartContext context;
    // This folder carries the records from one start to the next; the first activator and its
    // registry are gone before the second start.
    context.dataDirectory = dir.path();
    context.screenBounds = QRect(0, 0, 1920, 1080);
    context.configureLogging = false;
    {
        AppActivator first;
        first.start(context);
        const auto registry = first.getRecordRegistry();
        const auto connection = first.getDataAccessHandle()->openConnection();
        const ChangeDaoConstants &daos = ChangeDaoConstants::get();
        UnitOfWork unit(*connection);

        auto composite = std::make_shared<CompositeRecord>();
        composite->setName(QStringLiteral("composite"));
        // The lookups come from the newly created database, which must hold at least four groups
        // and one group member. Taking the fourth and the last entry keeps a loader that returns
        // the first record for everything from passing.
        composite->setGroup(registry->getLookupGroupList()->at(3));
        composite->setGroupMember(
            std::prev(registry->getLookupGroupMemberIdIndex()->map.end())->second);
        // ANCHOR_CHANGE_DAO takes the CompositeRecord, while COMPOSITE_CHANGE_DAO below takes the
        // DetailProfileRecord. The composite is saved before the entry that refers to it.
        daos.ANCHOR_CHANGE_DAO.save(*connection, nullptr, composite);

        auto profile = std::make_shared<DetailProfileRecord>();
        profile->setName(QStringLiteral("profile"));
        // The four links lead to four different record classes, each with its own list here and
        // its own map in the checks below.
        profile->setFirstLink(registry->getFlaggedLookupCList()->back());
        profile->setSecondLink(registry->getFlaggedLookupDList()->back());
        profile->setThirdLink(registry->getFlaggedLookupEList()->back());
        profile->setFourthLink(registry->getCodedFlaggedLookupList()->back());
        daos.COMPOSITE_CHANGE_DAO.save(*connection, nullptr, profile);

        // The dated item has no save call of its own; it is stored through the entry whose list
        // holds it.
        auto dated = std::make_shared<EntryDatedLinkItem>();
        dated->setPosition(1);
        dated->setLinkedRecord(registry->getSimpleLookupAList()->back());
        auto entry = std::make_shared<EntryRecord>();
        entry->setRelatedRecord(composite);
        entry->setDatedLinkItems(makeRecordList<EntryDatedLinkItem>());
        entry->getDatedLinkItems()->push_back(dated);
        daos.CHILD_COLLECTION_SYNC.save(*connection, nullptr, entry);
        // One commit covers all three saves. It has to come before stop, so that the second start
        // finds them.
        unit.commit();
        first.stop();
    }

    AppActivator activator;
    activator.start(context);
    const auto registry = activator.getRecordRegistry();
    // The sizes are asserted because front() below needs an element. Exactly one of each also
    // shows that nothing was stored or loaded twice.
    ASSERT_EQ(registry->getCompositeRecordList()->size(), 1u);
    ASSERT_EQ(registry->getDetailProfileRecordList()->size(), 1u);
    ASSERT_EQ(registry->getEntryRecordList()->size(), 1u);

    const auto composite = registry->getCompositeRecordList()->front();
    ASSERT_TRUE(composite->getGroup());
    EXPECT_EQ(
        composite->getGroup(), own(registry->getLookupGroupIdIndex()->map, composite->getGroup()));
    ASSERT_TRUE(composite->getGroupMember());
    EXPECT_EQ(composite->getGroupMember(),
        own(registry->getLookupGroupMemberIdIndex()->map, composite->getGroupMember()));

    const auto profile = registry->getDetailProfileRecordList()->front();
    ASSERT_TRUE(profile->getFirstLink() && profile->getSecondLink() && profile->getThirdLink()
        && profile->getFourthLink());
    EXPECT_EQ(
        profile->getFirstLink(), own(registry->getFlaggedLookupCMap(), profile->getFirstLink()));
    EXPECT_EQ(
        profile->getSecondLink(), own(registry->getFlaggedLookupDMap(), profile->getSecondLink()));
    EXPECT_EQ(
        profile->getThirdLink(), own(registry->getFlaggedLookupEMap(), profile->getThirdLink()));
    EXPECT_EQ(profile->getFourthLink(),
        own(registry->getCodedFlaggedLookupMap(), profile->getFourthLink()));

    const auto entry = registry->getEntryRecordList()->front();
    // The composite is already the registry's own record, taken from its list, so a direct
    // comparison is enough here.
    EXPECT_EQ(entry->getRelatedRecord(), composite);
    ASSERT_TRUE(entry->getDatedLinkItems());
    ASSERT_EQ(entry->getDatedLinkItems()->size(), 1u);
    const auto dated = entry->getDatedLinkItems()->front();
    // This is the deepest path: from the entry through its list of dated items to a lookup record,
    // which must again be the registry's own.
    ASSERT_TRUE(dated->getLinkedRecord());
    EXPECT_EQ(
        dated->getLinkedRecord(), own(registry->getSimpleLookupAMap(), dated->getLinkedRecord()));
    activator.stop();
}

} // namespace
} // namespace quillmere
