#include "editors/SummaryFormEditor.h"

#include "persistence/ChangeDaoConstants.h"
#include "pages/EntrySummaryPage.h"

namespace quillmere {

SummaryFormEditor::SummaryFormEditor()
    : RecordFormEditor(RecordRegistry::TOPIC_ITEM_LIST_A)
{ }

void SummaryFormEditor::addPages()
{
    addPageLogged("EntrySummaryPage", [this] {
        return new EntrySummaryPage(
            this, getContext(), getKeyListener(), getMouseListener(), getFocusListener());
    });
}

QString SummaryFormEditor::computePartName() const
{
    return getContext()->getWorking()->getName().value_or(QString());
}

void SummaryFormEditor::saveRecord(ResultRowReader &connection)
{
    ChangeDaoConstants::get().ILLUSTRATED_CHANGE_DAO.save(
        connection, getContext()->getStored(), getContext()->getWorking());
}

void SummaryFormEditor::publishSaved()
{
    getContext()->getRegistry()->updateItemListA(getContext()->getWorking());
}

} // namespace quillmere
