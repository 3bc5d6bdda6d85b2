/*
 * Supplies the record-specific steps of a form editor with three pages: building them, naming the
 * tab, saving, publishing and refreshing. The pages share one context and one set of listeners, so
 * all of them work on the same record. Saving compares that context's saved state with its working
 * record, and publishing hands the working record on.
 */
#include "editors/ThreePageFormEditor.h"

#include "pages/EntryItemsPage.h"
#include "pages/EntryPicturesPage.h"
#include "pages/ThreePageEditorFirstPage.h"
#include "persistence/ChangeDaoConstants.h"

namespace quillmere {

ThreePageFormEditor::ThreePageFormEditor()
    : RecordFormEditor(RecordRegistry::TOPIC_DETAIL_PROFILE_RECORD)
{ }

void ThreePageFormEditor::addPages()
{
    // The page is also kept in a QPointer, which turns null when Qt destroys the page, so the
    // getters and refreshPages do not meet a dangling pointer.
    addPageLogged("ThreePageEditorFirstPage", [this] {
        m_firstPage = new ThreePageEditorFirstPage(
            this, getContext(), getKeyListener(), getMouseListener(), getFocusListener());
        return m_firstPage.data();
    });
    addPageLogged("EntryItemsPage", [this] {
        m_secondPage = new EntryItemsPage(
            this, getContext(), getKeyListener(), getMouseListener(), getFocusListener());
        return m_secondPage.data();
    });
    addPageLogged("EntryPicturesPage", [this] {
        m_thirdPage = new EntryPicturesPage(
            this, getContext(), getKeyListener(), getMouseListener(), getFocusListener());
        return m_thirdPage.data();
    });
}

QString ThreePageFormEditor::computePartName() const
{
    return getContext()->getWorkingRecord()->getName().value_or(QString());
}

// Writes on the connection it is given and neither opens nor commits one here.
void ThreePageFormEditor::saveRecord(ResultRowReader &connection)
{
    ChangeDaoConstants::get().COMPOSITE_CHANGE_DAO.save(
        connection, getContext()->getSavedState(), getContext()->getWorkingRecord());
}

void ThreePageFormEditor::publishSaved()
{
    getContext()->getPublisher()->updateDetailProfileRecord(getContext()->getWorkingRecord());
}

void ThreePageFormEditor::refreshPages()
{
    // Ids given by the save show in no label, and the order stays as it was.
    if (m_firstPage)
        m_firstPage->refreshRows();
    if (m_secondPage)
        m_secondPage->refreshRows();
}

} // namespace quillmere
