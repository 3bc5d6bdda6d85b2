#include "persistence/OwnedPartWriter.h"

#include "core/AssignedIdLog.h"
#include "core/LookupItemDao.h"
#include "core/RecordDaoConstants.h"
#include "core/RowCount.h"
#include "core/StatementCacheDao.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "model/ModelCompareUtil.h"

namespace quillmere {

namespace {

// The image row holds its note's id, so a gained or replaced note is inserted
// before the row is written and a lost one deleted after it. Returns the note to
// delete later, or nullptr.
std::shared_ptr<LookupItem> writeImageNoteBefore(
    ResultRowReader &context, const ImageRecord *stored, ImageRecord &edited)
{
    const std::shared_ptr<LookupItem> storedNote = stored ? stored->getLookupItem() : nullptr;
    const std::shared_ptr<LookupItem> editedNote = edited.getLookupItem();
    if (ModelCompareUtil::equalRecordsDeep(storedNote, editedNote))
        return nullptr;
    if (storedNote && editedNote && editedNote->getId()
        && editedNote->getId() == storedNote->getId()) {
        OwnedPartWriter::update(context, *storedNote, *editedNote);
        return nullptr;
    }
    if (editedNote)
        OwnedPartWriter::insert(context, editedNote);
    return storedNote;
}

bool sameNoteId(const ImageRecord &stored, const ImageRecord &edited)
{
    const std::shared_ptr<LookupItem> a = stored.getLookupItem();
    const std::shared_ptr<LookupItem> b = edited.getLookupItem();
    return ModelCompareUtil::equalIntegers(
        a ? a->getId() : std::nullopt, b ? b->getId() : std::nullopt);
}

} // namespace

void OwnedPartWriter::insert(ResultRowReader &context, const std::shared_ptr<LookupItem> &part)
{
    const std::optional<int32_t> previous = part->getId();
    RecordDaoConstants::get().LOOKUP_ITEM_DAO.insert(context, *part);
    AssignedIdLog::recordId(part, previous);
}

void OwnedPartWriter::update(ResultRowReader &context, const LookupItem &stored, LookupItem &edited)
{
    if (!ModelCompareUtil::equalTexts(stored.getName(), edited.getName()))
        RowCount::requireUpdated(
            RecordDaoConstants::get().LOOKUP_ITEM_DAO.update(context, edited), edited.toString());
}

void OwnedPartWriter::remove(ResultRowReader &context, const LookupItem &part)
{
    RecordDaoConstants::get().LOOKUP_ITEM_DAO.remove(context, part);
}

void OwnedPartWriter::fill(ResultRowReader &context, LookupItem &part)
{
    RecordDaoConstants::get().LOOKUP_ITEM_DAO.loadName(context, part);
}

void OwnedPartWriter::insert(ResultRowReader &context, const std::shared_ptr<ImageRecord> &part)
{
    writeImageNoteBefore(context, nullptr, *part);
    const std::optional<int32_t> previous = part->getId();
    RecordDaoConstants::get().STATEMENT_CACHE_DAO.insert(context, *part);
    AssignedIdLog::recordId(part, previous);
}

void OwnedPartWriter::update(
    ResultRowReader &context, const ImageRecord &stored, ImageRecord &edited)
{
    const std::shared_ptr<LookupItem> lostNote = writeImageNoteBefore(context, &stored, edited);
    const bool picture = pictureChanged(stored, edited);
    const bool row = picture || !sameNoteId(stored, edited)
        || !ModelCompareUtil::equalTexts(stored.getName(), edited.getName())
        || !ModelCompareUtil::equalObjects(stored.getTimestamp(), edited.getTimestamp());
    if (row)
        RowCount::requireUpdated(
            RecordDaoConstants::get().STATEMENT_CACHE_DAO.update(context, edited),
            edited.toString());
    if (picture) {
        RecordDaoConstants::get().STATEMENT_CACHE_DAO.updateImageData(context, edited);
        if (edited.getScaledImageData())
            RecordDaoConstants::get().STATEMENT_CACHE_DAO.updateScaledImageData(context, edited);
    }
    if (lostNote)
        remove(context, *lostNote);
}

void OwnedPartWriter::remove(ResultRowReader &context, const ImageRecord &part)
{
    RecordDaoConstants::get().STATEMENT_CACHE_DAO.remove(context, part);
    if (const std::shared_ptr<LookupItem> note = part.getLookupItem())
        remove(context, *note);
}

void OwnedPartWriter::fill(ResultRowReader &context, ImageRecord &part)
{
    RecordDaoConstants::get().STATEMENT_CACHE_DAO.loadById(context, part);
    if (const std::shared_ptr<LookupItem> note = part.getLookupItem())
        fill(context, *note);
}

bool OwnedPartWriter::pictureChanged(const ImageRecord &stored, const ImageRecord &edited)
{
    const std::optional<QByteArray> bytes = edited.getImageData();
    if (!bytes)
        return false;
    const std::optional<QByteArray> storedBytes = stored.getImageData();
    if (!storedBytes)
        return true;
    return storedBytes->constData() != bytes->constData() && *storedBytes != *bytes;
}

} // namespace quillmere
