#include "editors/ColumnTableFormEditor.h"

#include "core/RecordDaoConstants.h"

namespace quillmere {

ColumnTableFormEditor::ColumnTableFormEditor()
    : RecordFormEditor(RecordRegistry::TOPIC_TEXT_PROFILE_RECORD)
{ }

QString ColumnTableFormEditor::computePartName() const
{
    return getContext()->getWorking()->getName().value_or(QString());
}

void ColumnTableFormEditor::saveRecord(ResultRowReader &connection)
{
    RecordDaoConstants::get().RECORD_STORE_DAO.save(
        connection, *getContext()->getStored(), *getContext()->getWorking());
}

void ColumnTableFormEditor::publishSaved()
{
    // The registry finds the record's group by the number it had when stored.
    getContext()->getRegistry()->updateTextProfileRecord(
        getContext()->getWorking(), getContext()->getStored()->getFirstNumber());
}

} // namespace quillmere
