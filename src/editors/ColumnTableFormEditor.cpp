#include "editors/ColumnTableFormEditor.h"

#include "core/RecordDaoConstants.h"
#include "platform/base/Errors.h"
#include "pages/ColumnTableFormPage.h"

namespace quillmere {

ColumnTableFormEditor::ColumnTableFormEditor()
    : RecordFormEditor(RecordRegistry::TOPIC_TEXT_PROFILE_RECORD)
{ }

void ColumnTableFormEditor::addPages()
{
    addPageLogged("ColumnTableFormPage", [this] {
        return new ColumnTableFormPage(
            this, getContext(), getKeyListener(), getMouseListener(), getFocusListener());
    });
}

QString ColumnTableFormEditor::computePartName() const
{
    return getContext()->getWorking()->getName().value_or(QString());
}

void ColumnTableFormEditor::saveRecord(ResultRowReader &connection)
{
    // A profile is listed under its group; one without a group could be
    // written but never listed, so it is refused before anything is written.
    if (!getContext()->getWorking()->getFirstNumber())
        throw platform::IllegalStateError(tr("Choose the profile's group before saving."));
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
