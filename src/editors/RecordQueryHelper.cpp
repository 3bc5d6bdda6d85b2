#include "editors/RecordQueryHelper.h"

#include "model/CompositeRecord.h"
#include "model/EntryMeasureItem.h"
#include "model/ImageRecord.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "model/PositionedImageItemA.h"
#include "model/PositionedImageItemB.h"
#include "model/PositionedLinkRecord.h"
#include "persistence/ChangeDaoConstants.h"

namespace quillmere {

namespace {

void dropImageData(const std::shared_ptr<ImageRecord> &picture)
{
    if (picture)
        picture->setImageData(std::nullopt);
}

} // namespace

RecordQueryHelper::RecordQueryHelper(platform::FormEditor &editor)
    : RecordEditContext(editor)
{
    load();
}

void RecordQueryHelper::load()
{
    reload();
    loadRelatedRecords();
}

void RecordQueryHelper::loadRelatedRecords()
{
    m_relatedRecords.reset();
    m_relatedDetails.reset();
    const auto &related = getWorking()->getRelatedRecord();
    if (!related || !related->getId())
        return;
    const std::shared_ptr<DataAccessHandle> handle
        = AppActivator::getDefault()->getDataAccessHandle();
    const std::shared_ptr<ResultRowReader> connection = ContextConnection::open(*handle);
    const ChangeDaoConstants &daos = ChangeDaoConstants::get();
    RecordList<NamedGroupRecord> groups
        = daos.NOTED_PARENT_CHANGE_DAO.list(*connection, related->getId());
    if (!groups || groups->empty())
        return;
    auto details = std::make_shared<std::vector<RecordList<NamedLookupRecord>>>();
    details->reserve(groups->size());
    for (const auto &group : *groups)
        details->push_back(daos.NOTED_IMAGE_ENTRY_CHANGE_DAO.list(*connection, group->getId()));
    m_relatedRecords = std::move(groups);
    m_relatedDetails = std::move(details);
}

RecordQueryHelper::RecordPtr RecordQueryHelper::read(ResultRowReader &connection, int32_t id) const
{
    return ChangeDaoConstants::get().CHILD_COLLECTION_SYNC.load(connection, id, *registry());
}

void RecordQueryHelper::clearTransient(EntryRecord &record) const
{
    if (const auto &pictures = record.getImageItems()) {
        for (const auto &item : *pictures) {
            if (item)
                dropImageData(item->getImage());
        }
    }
    if (const auto &items = record.getMeasureItems()) {
        for (const auto &item : *items) {
            if (!item || !item->getSubItems())
                continue;
            for (const auto &sub : *item->getSubItems()) {
                if (sub)
                    dropImageData(sub->getImage());
            }
        }
    }
}

} // namespace quillmere
