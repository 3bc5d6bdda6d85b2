#include "core/OwnedPartChange.h"

#include "core/RecordDaoConstants.h"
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
        dao.update(connection, *edited);
    } else if (edited) {
        dao.insert(connection, *edited);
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
        dao.update(connection, *edited);
        if (edited->getImageData() && edited->getImageData() != stored->getImageData()) {
            dao.updateImageData(connection, *edited);
            dao.updateScaledImageData(connection, *edited);
        }
    } else if (edited) {
        dao.insert(connection, *edited);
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
