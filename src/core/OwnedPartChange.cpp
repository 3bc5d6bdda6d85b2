#include "core/OwnedPartChange.h"

#include "core/AssignedIdLog.h"
#include "core/RecordDaoConstants.h"
#include "core/RowCount.h"
#include "model/ModelCompareUtil.h"

namespace quillmere {

OwnedPartChange OwnedPartChange::begin(ResultRowReader &connection,
    const std::shared_ptr<LookupItem> &stored, const std::shared_ptr<LookupItem> &edited)
{
    OwnedPartChange change;
    if (ModelCompareUtil::equalRecordsDeep(stored, edited))
        return change;
    const auto &dao = RecordDaoConstants::get().LOOKUP_ITEM_DAO;
    if (stored && edited) {
        RowCount::requireUpdated(dao.update(connection, *edited), edited->toString());
    } else if (edited) {
        const std::optional<int32_t> previous = edited->getId();
        dao.insert(connection, *edited);
        AssignedIdLog::recordId(edited, previous);
        change.m_rowChanged = true;
    } else {
        change.m_rowChanged = true;
        change.m_deletedItem = stored;
    }
    return change;
}

OwnedPartChange OwnedPartChange::begin(ResultRowReader &connection,
    const std::shared_ptr<ImageRecord> &stored, const std::shared_ptr<ImageRecord> &edited)
{
    OwnedPartChange change;
    if (ModelCompareUtil::equalRecordsDeep(stored, edited))
        return change;
    const auto &dao = RecordDaoConstants::get().STATEMENT_CACHE_DAO;
    if (stored && edited) {
        RowCount::requireUpdated(dao.update(connection, *edited), edited->toString());
        if (edited->getImageData() && edited->getImageData() != stored->getImageData()) {
            dao.updateImageData(connection, *edited);
            dao.updateScaledImageData(connection, *edited);
        }
    } else if (edited) {
        const std::optional<int32_t> previous = edited->getId();
        dao.insert(connection, *edited);
        AssignedIdLog::recordId(edited, previous);
        change.m_rowChanged = true;
    } else {
        change.m_rowChanged = true;
        change.m_deletedImage = stored;
    }
    return change;
}

void OwnedPartChange::end(ResultRowReader &connection) const
{
    if (m_deletedItem)
        RecordDaoConstants::get().LOOKUP_ITEM_DAO.remove(connection, *m_deletedItem);
    if (m_deletedImage)
        RecordDaoConstants::get().STATEMENT_CACHE_DAO.remove(connection, *m_deletedImage);
}

} // namespace quillmere
