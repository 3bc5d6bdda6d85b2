/*
 * Supplies the two steps that the shared record context leaves to a text profile: finding it by id
 * and dropping its picture's image data.
 */
#include "editors/ColumnEditorRecordContext.h"

#include "core/RecordDaoConstants.h"
#include "model/ImageRecord.h"

namespace quillmere {

ColumnEditorRecordContext::ColumnEditorRecordContext(platform::FormEditor &editor)
    : RecordEditContext(editor)
{
    // Called here because a virtual call in the base constructor would not reach this class's
    // overrides.
    reload();
}

ColumnEditorRecordContext::RecordPtr ColumnEditorRecordContext::read(
    ResultRowReader &connection, int32_t id) const
{
    return RecordDaoConstants::get().RECORD_STORE_DAO.findById(connection, id);
}

void ColumnEditorRecordContext::clearTransient(TextProfileRecord &record) const
{
    if (const auto &picture = record.getSecondPart())
        picture->setImageData(std::nullopt);
}

} // namespace quillmere
