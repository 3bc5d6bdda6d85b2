/*
 * Fills a RecordRegistry from the database in one pass and turns the links between detail profiles
 * into pointers to the loaded profiles themselves. Lists go from each DAO straight into the
 * registry, except the detail profiles, which are held back until their links are resolved. The
 * order matters: the later listAll calls receive the registry as it stands at that point, along
 * with one shared StoredPartTables.
 */
#include "persistence/RegistryLoad.h"

#include "core/RecordDaoConstants.h"
#include "core/RecordRegistry.h"
#include "model/DetailProfileRecord.h"
#include "model/RecordLink.h"
#include "persistence/ChangeDaoConstants.h"
#include "persistence/StoredPartTables.h"
#include "platform/base/Logger.h"

#include <QElapsedTimer>

#include <unordered_map>

namespace quillmere {

// Works in two passes, because a link may point at a profile that comes later in the list. With
// profiles 1 and 2 loaded, a link holding a stub with id 2 ends up sharing the listed profile 2,
// while a stub with id 9 is logged and cleared. A null list is left alone.
void RegistryLoad::resolveProfileLinks(const RecordList<DetailProfileRecord> &list)
{
    if (!list)
        return;
    std::unordered_map<int32_t, std::shared_ptr<DetailProfileRecord>> byId;
    byId.reserve(list->size());
    // Records without an id cannot be link targets. If an id occurs twice, emplace keeps the first
    // record.
    for (const auto &record : *list)
        if (record && record->getId())
            byId.emplace(*record->getId(), record);
    for (const auto &record : *list) {
        if (!record || !record->getFirstItems())
            continue;
        for (const auto &link : *record->getFirstItems()) {
            // The conditional yields a temporary pointer that this reference keeps alive, so the
            // stub outlasts its replacement in the link.
            const auto &stub = link ? link->getLinkedRecord() : nullptr;
            if (!stub || !stub->getId())
                continue;
            const auto found = byId.find(*stub->getId());
            if (found == byId.end()) {
                static const auto log = platform::logger("quillmere.RegistryLoad");
                LOG4CXX_WARN(log,
                    "A link of detail profile " << record->getId().value_or(0)
                                                << " points at the missing profile "
                                                << *stub->getId());
                // Only the target is cleared; the link itself stays in the profile's list, so
                // readers must expect a null linked record.
                link->setLinkedRecord(nullptr);
                continue;
            }
            link->setLinkedRecord(found->second);
        }
    }
}

void RegistryLoad::loadAll(ResultRowReader &connection, RecordRegistry &registry)
{
    static const auto log = platform::logger("quillmere.RegistryLoad");
    QElapsedTimer timer;
    timer.start();
    const RecordDaoConstants &daos = RecordDaoConstants::get();
    const ChangeDaoConstants &changes = ChangeDaoConstants::get();

    // Lookup lists go in first, so the registry already holds them when it is passed to the
    // listAll calls below.
    registry.loadLookupGroupList(daos.LOOKUP_GROUP_DAO.findAll(connection));
    registry.loadLookupGroupMemberList(daos.LOOKUP_GROUP_MEMBER_DAO.findAll(connection));
    registry.loadFlaggedLookupAList(daos.FLAGGED_LOOKUP_A_DAO.findAll(connection));
    registry.loadFlaggedLookupEList(daos.FLAGGED_LOOKUP_E_DAO.findAll(connection));
    registry.loadFlaggedLookupCList(daos.FLAGGED_LOOKUP_C_DAO.findAll(connection));
    registry.loadFlaggedLookupDList(daos.FLAGGED_LOOKUP_D_DAO.findAll(connection));
    registry.loadSimpleLookupAList(daos.NAMED_ITEM_DAO_A.findAll(connection));
    registry.loadFlaggedLookupBList(daos.FLAGGED_LOOKUP_B_DAO.findAll(connection));
    registry.loadSimpleLookupBList(daos.NAMED_ITEM_DAO_B.findAll(connection));
    registry.loadCodedFlaggedLookupList(daos.CODED_FLAGGED_LOOKUP_DAO.findAll(connection));
    registry.loadFlaggedLookupFList(daos.FLAGGED_LOOKUP_F_DAO.findAll(connection));
    registry.loadTextDetailsRecordList(daos.MULTI_TEXT_RECORD_DAO.find(connection, std::nullopt));
    // One reading of the part tables for every listing.
    StoredPartTables parts(connection);
    registry.loadCompositeRecordList(
        changes.ANCHOR_CHANGE_DAO.listAll(connection, registry, parts));
    const RecordList<DetailProfileRecord> profiles
        = changes.COMPOSITE_CHANGE_DAO.listAll(connection, registry, parts);
    // Changes the links in place, so the registry receives profiles whose links are already
    // resolved.
    resolveProfileLinks(profiles);
    registry.loadDetailProfileRecordList(profiles);
    registry.loadTextProfileRecordList(
        daos.RECORD_STORE_DAO.findProfiles(connection, std::nullopt));
    registry.loadItemListAList(changes.ILLUSTRATED_CHANGE_DAO.listAll(connection, registry, parts));
    registry.loadItemListBList(daos.ITEM_LIST_B_DAO.findList(connection, std::nullopt));
    registry.loadEntryRecordList(
        changes.CHILD_COLLECTION_SYNC.listAll(connection, registry, parts));

    LOG4CXX_INFO(log, "Records loaded in " << timer.elapsed() << " ms");
}

} // namespace quillmere
