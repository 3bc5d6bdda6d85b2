#include "editors/SecondaryEditorRecordContext.h"

#include "core/RecordDaoConstants.h"

namespace quillmere {

SecondaryEditorRecordContext::SecondaryEditorRecordContext(platform::FormEditor &editor)
    : RecordEditContext(editor)
{
    reload();
}

SecondaryEditorRecordContext::RecordPtr SecondaryEditorRecordContext::read(
    ResultRowReader &connection, int32_t id) const
{
    return RecordDaoConstants::get().MULTI_TEXT_RECORD_DAO.findFirst(connection, id);
}

} // namespace quillmere
