/*
 * Builds the form page on which a list's name, note, picture and entries are edited, all through
 * the context's working copy. The widgets come into being in createFormContent, so the accessors
 * and list actions have to cope with an earlier call. The list actions share one path: change the
 * entries, bring the viewer in line, select a row, update the buttons, then tell the context. The
 * viewer's input is built from the entry list, so it is set anew when that list appears or
 * vanishes and merely refreshed otherwise.
 */
#include "pages/EntrySummaryPage.h"

#include "model/ImageRecord.h"
#include "model/ItemListA.h"
#include "model/ItemListEntryA.h"
#include "model/PositionedRecord.h"
#include "model/TextProfileRecord.h"
#include "pages/ItemListTable.h"
#include "pages/NameNoteSection.h"
#include "pages/OrderedListButtons.h"
#include "pages/PictureSection.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableViewer.h"
#include "wizards/RecordPickWizard.h"

#include <QPushButton>
#include <QTableView>

namespace quillmere {

EntrySummaryPage::EntrySummaryPage(platform::FormEditor *editor, ItemListAContext *context,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : AppFormPageBase(editor, QString::fromLatin1(PAGE_ID), tr("Summary"))
    , m_context(context)
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
    , m_picker(defaultPicker())
{ }

EntrySummaryPage::~EntrySummaryPage() = default;

EntrySummaryPage::EntryPicker EntrySummaryPage::defaultPicker()
{
    // Opens the pick wizard with the listed profiles and hands back its choice, or null when the
    // wizard is closed without being accepted. A caller can put another function in its place
    // through setEntryPicker, which lets addItem run without this dialog.
    return [](QWidget *parent, const std::vector<std::shared_ptr<TextProfileRecord>> &listed)
               -> std::shared_ptr<TextProfileRecord> {
        RecordPickWizard wizard(QString(), false, listed);
        return wizard.open(parent) ? wizard.getPickedRecord() : nullptr;
    };
}

QLineEdit *EntrySummaryPage::getNameText() const
{
    return m_nameNote ? m_nameNote->getNameText() : nullptr;
}

QPlainTextEdit *EntrySummaryPage::getNoteText() const
{
    return m_nameNote ? m_nameNote->getNoteText() : nullptr;
}

void EntrySummaryPage::createFormContent(platform::ManagedForm *managedForm)
{
    platform::ScrolledForm *form = managedForm->getForm();
    managedForm->getToolkit().decorateFormHeading(form);
    form->setText(tr("Summary") + tr(": ") + tr("Name, Note, Picture and Entries"));

    auto *columns = new platform::ColumnLayout(form->getBody(), 2, 2);
    columns->setColumnSpacing(10, 10);
    columns->setMargins(5, 10, 5, 10);

    m_nameNote = new NameNoteSection(*this, managedForm, tr("Name and Note"), tr("Name"),
        NameNoteSection::Binding::of(m_context), 350, m_keyListener, m_mouseListener,
        m_focusListener);
    // The callbacks copy this pointer rather than capture the page. They ask for the working copy
    // at each call, so they hold no record of their own, but the context must live as long as they
    // can be called.
    ItemListAContext *context = m_context;
    m_picture = new PictureSection(*this, managedForm,
        [context] { return context->getWorking()->getImage(); },
        [context](std::shared_ptr<ImageRecord> picture) {
            context->getWorking()->setImage(std::move(picture));
        },
        [context] { context->updateDirtyState(); });
    createListSection(managedForm);
    m_picture->refresh();
}

void EntrySummaryPage::createListSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::Section *section = createSection(
        managedForm, tr("Entries"), tr("The profiles the list sums up, in their order."));
    QWidget *client = section->getClient();
    auto *grid = new platform::GridLayout(client, 2);
    grid->setVerticalSpacing(10);

    m_viewer = ItemListTable::create(client, QStringLiteral("entryTable"));
    GridData tableData(GridData::FILL_HORIZONTAL);
    tableData.horizontalSpan = 2;
    tableData.heightHint = 150;
    grid->addWidget(m_viewer->getTable(), tableData);
    // The input is set before the signal is connected, so filling the table can't reach
    // updateListButtons while the buttons don't exist yet. The call at the end of this method
    // gives them their first state.
    setViewerInput();
    connect(m_viewer, &platform::StructuredViewer::selectionChanged, this,
        &EntrySummaryPage::updateListButtons);

    // The actions stand in the order of the Button enum: add, remove, up, down.
    QWidget *box = OrderedListButtons::create(client, m_buttons, false,
        { [this] { addItem(); }, [this] { removeItem(); }, [this] { moveItem(true); },
            [this] { moveItem(false); } });
    GridData boxData(GridData::END, GridData::CENTER, false, false);
    boxData.horizontalSpan = 2;
    grid->addWidget(box, boxData);
    updateListButtons();
}

void EntrySummaryPage::setViewerInput()
{
    if (m_viewer)
        m_viewer->setInput(platform::ListInput::of(m_context->getWorking()->getEntries()));
}

std::shared_ptr<ItemListEntryA> EntrySummaryPage::selectedItem() const
{
    if (!m_viewer)
        return nullptr;
    const platform::ElementList selected = m_viewer->getSelectedElements();
    // Null when nothing is selected or the element is of another type; with several selected, the
    // first one counts.
    return selected.empty() ? nullptr : std::dynamic_pointer_cast<ItemListEntryA>(selected.front());
}

void EntrySummaryPage::updateListButtons()
{
    if (m_viewer)
        OrderedListButtons::update(
            m_buttons, m_viewer->getItemCount(), m_viewer->getSelectionIndex());
}

void EntrySummaryPage::addItem()
{
    if (!m_viewer || !m_picker)
        return;
    ItemListA &record = *m_context->getWorking();
    std::vector<std::shared_ptr<TextProfileRecord>> listed;
    // The working copy may hold no entry list at all; the picker then gets an empty one. Entries
    // without a profile are passed over.
    if (const auto &entries = record.getEntries()) {
        for (const auto &entry : *entries) {
            if (entry && entry->getLinkedRecord())
                listed.push_back(entry->getLinkedRecord());
        }
    }
    const std::shared_ptr<TextProfileRecord> picked
        = m_picker(m_viewer->getTable()->window(), listed);
    if (!picked)
        return;
    auto item = std::make_shared<ItemListEntryA>();
    // The entry's number takes the id of the list it belongs to, not its place among the entries.
    item->setNumber(record.getId());
    item->setLinkedRecord(picked);
    // Must be read before setEntries, after which the list exists in either case. A viewer whose
    // input was made without a list needs a new input.
    const bool created = !record.getEntries();
    record.setEntries(PositionedRecord::append(record.getEntries(), item));
    if (created)
        setViewerInput();
    else
        m_viewer->refresh();
    m_viewer->setSelection(platform::ElementList { item }, true);
    // Called directly as well as through the selection signal, because the buttons also depend on
    // the item count, which has just changed.
    updateListButtons();
    m_context->updateDirtyState();
}

void EntrySummaryPage::removeItem()
{
    // The shared pointer keeps the entry alive until this method ends, even after the list has let
    // go of it.
    const std::shared_ptr<ItemListEntryA> item = selectedItem();
    if (!item)
        return;
    if (!platform::DialogService::instance().openQuestion(m_viewer->getTable()->window(),
            tr("Remove Entry"), tr("Remove the selected entry from the list?")))
        return;
    ItemListA &record = *m_context->getWorking();
    record.setEntries(PositionedRecord::removeAndRenumber(record.getEntries(), item.get()));
    // Removing the last entry can leave no list, so the viewer gets a new input instead of
    // rereading the old one.
    if (!record.getEntries())
        setViewerInput();
    else
        m_viewer->refresh();
    // The first row is selected next, whichever was removed; an empty table is left without a
    // selection.
    if (m_viewer->getItemCount() > 0)
        m_viewer->setSelection(platform::ElementList { m_viewer->getElementAt(0) }, true);
    updateListButtons();
    m_context->updateDirtyState();
}

void EntrySummaryPage::moveItem(bool up)
{
    const std::shared_ptr<ItemListEntryA> item = selectedItem();
    if (!item)
        return;
    // The move works on the working copy's own list, so nothing has to be set back.
    const auto &entries = m_context->getWorking()->getEntries();
    const bool moved = up ? PositionedRecord::moveUp(entries, *item)
                          : PositionedRecord::moveDown(entries, *item);
    m_viewer->refresh();
    // Selects the entry again by identity, so the selection follows it to its new row and repeated
    // clicks keep moving the same entry.
    m_viewer->setSelection(platform::ElementList { item }, true);
    updateListButtons();
    // A move that changed nothing leaves the dirty state alone.
    if (moved)
        m_context->updateDirtyState();
}

} // namespace quillmere
