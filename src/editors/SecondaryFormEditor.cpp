#include "editors/SecondaryFormEditor.h"

#include "core/RecordDaoConstants.h"
#include "pages/SecondaryFormPage.h"

namespace quillmere {

SecondaryFormEditor::SecondaryFormEditor()
    : RecordFormEditor(RecordRegistry::TOPIC_TEXT_DETAILS_RECORD)
{ }

void SecondaryFormEditor::addPages()
{
    addPageLogged("SecondaryFormPage", [this] {
        return new SecondaryFormPage(
            this, getContext(), getKeyListener(), getMouseListener(), getFocusListener());
    });
}

QString SecondaryFormEditor::computePartName() const
{
    return getContext()->getWorking()->getName().value_or(QString());
}

void SecondaryFormEditor::saveRecord(ResultRowReader &connection)
{
    RecordDaoConstants::get().MULTI_TEXT_RECORD_DAO.saveIfChanged(
        connection, *getContext()->getStored(), *getContext()->getWorking());
}

void SecondaryFormEditor::publishSaved()
{
    getContext()->getRegistry()->updateTextDetailsRecord(getContext()->getWorking());
}

} // namespace quillmere
