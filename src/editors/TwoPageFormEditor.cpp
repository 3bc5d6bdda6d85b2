/*
 * Supplies the record-specific steps of a form editor with two pages, which share the editor's
 * context and listeners. The save passes both the stored and the working record to the DAO, and
 * publishing passes the working record to the registry.
 */
#include "editors/TwoPageFormEditor.h"

#include "core/RecordDaoConstants.h"
#include "pages/ChildListPage.h"
#include "pages/RecordNotesPage.h"

namespace quillmere {

TwoPageFormEditor::TwoPageFormEditor()
    : RecordFormEditor(RecordRegistry::TOPIC_ITEM_LIST_B)
{ }

void TwoPageFormEditor::addPages()
{
    addPageLogged("RecordNotesPage", [this] {
        return new RecordNotesPage(
            this, getContext(), getKeyListener(), getMouseListener(), getFocusListener());
    });
    addPageLogged("ChildListPage", [this] {
        return new ChildListPage(
            this, getContext(), getKeyListener(), getMouseListener(), getFocusListener());
    });
}

QString TwoPageFormEditor::computePartName() const
{
    // A record without a name gives an empty part name.
    return getContext()->getWorking()->getName().value_or(QString());
}

void TwoPageFormEditor::saveRecord(ResultRowReader &connection)
{
    // Both records are dereferenced, so the context must hold a stored record as well as a working
    // one.
    RecordDaoConstants::get().ITEM_LIST_B_DAO.save(
        connection, *getContext()->getStored(), *getContext()->getWorking());
}

void TwoPageFormEditor::publishSaved()
{
    getContext()->getRegistry()->updateItemListB(getContext()->getWorking());
}

} // namespace quillmere
