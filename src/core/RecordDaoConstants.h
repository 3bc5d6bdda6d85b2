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

namespace quillmere {

// The one shared instance of every data-access class. They are stateless, so
// every caller uses these and never makes its own (the change-persistence
// members have theirs in ChangeDaoConstants):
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

private:
    RecordDaoConstants() = default;
};

} // namespace quillmere
