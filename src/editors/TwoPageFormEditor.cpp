#include "editors/TwoPageFormEditor.h"

#include "core/RecordDaoConstants.h"

namespace quillmere {

TwoPageFormEditor::TwoPageFormEditor()
    : RecordFormEditor(RecordRegistry::TOPIC_ITEM_LIST_B)
{ }

QString TwoPageFormEditor::computePartName() const
{
    return getContext()->getWorking()->getName().value_or(QString());
}

void TwoPageFormEditor::saveRecord(ResultRowReader &connection)
{
    RecordDaoConstants::get().ITEM_LIST_B_DAO.save(
        connection, *getContext()->getStored(), *getContext()->getWorking());
}

void TwoPageFormEditor::publishSaved()
{
    getContext()->getRegistry()->updateItemListB(getContext()->getWorking());
}

} // namespace quillmere
