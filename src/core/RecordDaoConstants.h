#pragma once

#include "core/CodedFlaggedLookupDao.h"
#include "core/FlaggedLookupADao.h"
#include "core/FlaggedLookupBDao.h"
#include "core/FlaggedLookupCDao.h"
#include "core/FlaggedLookupDDao.h"
#include "core/FlaggedLookupEDao.h"
#include "core/FlaggedLookupFDao.h"
#include "core/FlaggedLookupGDao.h"
#include "core/ItemListBDao.h"
#include "core/ItemListEntryBDao.h"
#include "core/LookupGroupDao.h"
#include "core/LookupGroupMemberDao.h"
#include "core/LookupItemDao.h"
#include "core/MultiTextRecordDao.h"
#include "core/NamedCodeRecordDao.h"
#include "core/NamedItemDaoA.h"
#include "core/NamedItemDaoB.h"
#include "core/RecordStoreDao.h"
#include "core/StatementCacheDao.h"
#include "core/StoredTextDao.h"
#include "persistence/AnchorChangeDao.h"
#include "persistence/ChildCollectionSync.h"
#include "persistence/CodedDateChangeDao.h"
#include "persistence/CompositeChangeDao.h"
#include "persistence/DateRangeChangeDao.h"
#include "persistence/GroupItemChangeDao.h"
#include "persistence/IllustratedChangeDao.h"
#include "persistence/ImageItemChangeDao.h"
#include "persistence/LineGroupChangeDao.h"
#include "persistence/LinkedDateChangeDao.h"
#include "persistence/LinkedValueChangeDao.h"
#include "persistence/LookupLinkChangeDao.h"
#include "persistence/NotedEntryChangeDao.h"
#include "persistence/NotedGroupChangeDao.h"
#include "persistence/NotedImageChangeDao.h"
#include "persistence/NotedImageEntryChangeDao.h"
#include "persistence/NotedItemChangeDao.h"
#include "persistence/NotedLinkChangeDao.h"
#include "persistence/NotedParentChangeDao.h"
#include "persistence/NotedTagChangeDao.h"
#include "persistence/OwnerValueChangeDao.h"
#include "persistence/TextLineChangeDao.h"
#include "persistence/TripleNoteChangeDao.h"

namespace quillmere {

// The one shared instance of every data-access class. They are stateless, so
// every caller uses these and never makes its own:
//
//     RecordDaoConstants::get().LOOKUP_ITEM_DAO.insert(connection, item);
//
// The instances are made together, in declaration order, on first use.
class RecordDaoConstants
{
public:
    static const RecordDaoConstants &get();

    const FlaggedLookupCDao FLAGGED_LOOKUP_C_DAO;
    const FlaggedLookupDDao FLAGGED_LOOKUP_D_DAO;
    const LookupItemDao LOOKUP_ITEM_DAO;
    const LookupGroupDao LOOKUP_GROUP_DAO;
    const StatementCacheDao STATEMENT_CACHE_DAO;
    const FlaggedLookupFDao FLAGGED_LOOKUP_F_DAO;
    const FlaggedLookupEDao FLAGGED_LOOKUP_E_DAO;
    const LookupGroupMemberDao LOOKUP_GROUP_MEMBER_DAO;
    const ItemListBDao ITEM_LIST_B_DAO;
    const ItemListEntryBDao ITEM_LIST_ENTRY_B_DAO;
    const FlaggedLookupADao FLAGGED_LOOKUP_A_DAO;
    const StoredTextDao STORED_TEXT_DAO;
    const RecordStoreDao RECORD_STORE_DAO;
    const NamedItemDaoA NAMED_ITEM_DAO_A;
    const NamedCodeRecordDao NAMED_CODE_RECORD_DAO;
    const FlaggedLookupGDao FLAGGED_LOOKUP_G_DAO;
    const CodedFlaggedLookupDao CODED_FLAGGED_LOOKUP_DAO;
    const NamedItemDaoB NAMED_ITEM_DAO_B;
    const FlaggedLookupBDao FLAGGED_LOOKUP_B_DAO;
    const MultiTextRecordDao MULTI_TEXT_RECORD_DAO;

    // The change-persistence members.
    const OwnerValueChangeDao OWNER_VALUE_CHANGE_DAO;
    const TextLineChangeDao TEXT_LINE_CHANGE_DAO;
    const CodedDateChangeDao CODED_DATE_CHANGE_DAO;
    const LinkedDateChangeDao LINKED_DATE_CHANGE_DAO;
    const DateRangeChangeDao DATE_RANGE_CHANGE_DAO;
    const TripleNoteChangeDao TRIPLE_NOTE_CHANGE_DAO;
    const NotedEntryChangeDao NOTED_ENTRY_CHANGE_DAO;
    const NotedItemChangeDao NOTED_ITEM_CHANGE_DAO;
    const LinkedValueChangeDao LINKED_VALUE_CHANGE_DAO;
    const NotedImageChangeDao NOTED_IMAGE_CHANGE_DAO;
    const NotedImageEntryChangeDao NOTED_IMAGE_ENTRY_CHANGE_DAO;
    const ImageItemChangeDao IMAGE_ITEM_CHANGE_DAO;
    const GroupItemChangeDao GROUP_ITEM_CHANGE_DAO;
    const NotedLinkChangeDao NOTED_LINK_CHANGE_DAO;
    const NotedTagChangeDao NOTED_TAG_CHANGE_DAO;
    const NotedParentChangeDao NOTED_PARENT_CHANGE_DAO;
    const NotedGroupChangeDao NOTED_GROUP_CHANGE_DAO;
    const LineGroupChangeDao LINE_GROUP_CHANGE_DAO;
    const CompositeChangeDao COMPOSITE_CHANGE_DAO;
    const ChildCollectionSync CHILD_COLLECTION_SYNC;
    const AnchorChangeDao ANCHOR_CHANGE_DAO;
    const LookupLinkChangeDao LOOKUP_LINK_CHANGE_DAO;
    const IllustratedChangeDao ILLUSTRATED_CHANGE_DAO;

private:
    RecordDaoConstants() = default;
};

} // namespace quillmere
