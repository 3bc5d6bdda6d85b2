/*
 * Lets the user edit a composite record's ordered link items in the working copy, through a table
 * with four buttons and a details section. createFormContent builds the controls, and the button
 * and field handlers rely on them. The details handlers write to current() inside whenEdited,
 * while the list handlers change the items, redraw the table and then report the change. The row
 * order comes from the items' position numbers through the sorter, not from their places in the
 * vector, so adding, removing and moving all have to keep those numbers in step with the rows.
 */
#include "pages/OrderedChildListPage.h"

#include "core/RecordRegistry.h"
#include "editors/EditorRecordModel.h"
#include "editors/ValueListEditListener.h"
#include "model/AppConstants.h"
#include "model/CompositeLinkItem.h"
#include "model/FlaggedLookupA.h"
#include "pages/ChildListPositions.h"
#include "pages/ItemPositionSorter.h"
#include "pages/NoteText.h"
#include "pages/RecordPageFields.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableViewer.h"
#include "wizards/NewLinkItemWizard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace quillmere {

OrderedChildListPage::OrderedChildListPage(platform::FormEditor *editor, EditorRecordModel *model,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : CompositeItemListPage(editor, PAGE_ID, tr("Link Items"), model, keyListener, mouseListener,
        focusListener, AppConstants::ITEMS_KIND_LINK_ITEMS, RecordRegistry::TOPIC_FLAGGED_LOOKUP_A)
{
    m_savedSubscription = CompositeItemsEvent::subscribe(
        CompositeItemsEvent::savedTopic(*m_working), [this](const platform::Event &) {
            // A save can be announced before the page was first shown, when there is no table to
            // refresh yet.
            if (getViewer())
                getViewer()->refresh();
        });
}

OrderedChildListPage::~OrderedChildListPage() = default;

void OrderedChildListPage::dispose()
{
    // The subscription ends before the base class takes the page down, so no save event reaches
    // the viewer during or after that.
    m_savedSubscription.reset();
    CompositeItemListPage::dispose();
}

QPushButton *OrderedChildListPage::getButton(Button button) const
{
    const auto index = static_cast<std::size_t>(button);
    // The vector stays empty until createFormContent fills it, so an early call gets nullptr
    // instead of reading past the end.
    return index < m_buttons.size() ? m_buttons[index] : nullptr;
}

void OrderedChildListPage::createFormContent(platform::ManagedForm *managedForm)
{
    createFrame(managedForm, tr("Link Items") + tr(": ") + tr("Order and Details"));
    // The four buttons must stand in the order of the Button enum, because m_buttons is indexed
    // with ADD, REMOVE, UP and DOWN from here on.
    createListSection(managedForm, tr("Link Items"), tr("The record's link items in their order."),
        QStringLiteral("childTable"), std::make_shared<ItemPositionSorter>(),
        platform::ListInput::of(m_working->getLinkItems()),
        { { AppConstants::translated(AppConstants::BUTTON_ADD_VALUE), QStringLiteral("addButton"),
              [this] { addChild(); } },
            { AppConstants::translated(AppConstants::BUTTON_REMOVE), QStringLiteral("removeButton"),
                [this] { removeChild(); } },
            { AppConstants::translated(AppConstants::BUTTON_UP), QStringLiteral("upButton"),
                [this] { moveUp(); } },
            { AppConstants::translated(AppConstants::BUTTON_DOWN), QStringLiteral("downButton"),
                [this] { moveDown(); } } },
        m_buttons);
    createDetails(managedForm);
    // This has to follow createDetails: fillDetails uses the choice viewer and the name field
    // without checking that they exist.
    showCurrentItem();

    if (!m_focusTracker)
        m_focusTracker = new platform::FocusTrackingListener(this);
    // These controls exist only after both sections were built, so the watching cannot start any
    // earlier.
    for (QWidget *control : std::initializer_list<QWidget *> { getViewer()->getTable(),
             m_choiceViewer->getCombo(), getNoteText(), m_buttons[ADD], m_buttons[REMOVE] })
        m_focusTracker->watch(control);
}

void OrderedChildListPage::createDetails(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    QWidget *client = createDetailsSection(
        managedForm, tr("Link Item"), tr("The link, name and note of the selected item."));

    m_choiceViewer = createChoiceRow(client, RecordPageFields::labelText(AppConstants::LABEL_LINK),
        QStringLiteral("choiceCombo"),
        ChildListPositions::inputOf(m_model->getLookup()->getFlaggedLookupAList()),
        QStringLiteral("choiceListButton"), tr("Edit the list of links"),
        ValueListEditListener(client, std::type_index(typeid(FlaggedLookupA))), [this] {
            whenEdited([this] {
                // An empty selection clears the item's link. An element of another type does the
                // same, since the cast then gives null.
                const platform::ElementList chosen = m_choiceViewer->getSelectedElements();
                current()->setFlaggedLookup(chosen.empty()
                        ? nullptr
                        : std::dynamic_pointer_cast<FlaggedLookupA>(chosen.front()));
            });
        });

    toolkit.createLabel(client, RecordPageFields::labelText(AppConstants::LABEL_NAME));
    GridData nameData(GridData::FILL_HORIZONTAL);
    nameData.horizontalSpan = 2;
    m_nameText = toolkit.createText(client, QString(), nameData);
    m_nameText->setObjectName(QStringLiteral("nameText"));
    m_nameText->setMaxLength(NAME_LIMIT);
    listenTo(m_nameText);
    connect(m_nameText, &QLineEdit::textChanged, this, [this](const QString &text) {
        whenEdited([this, &text] {
            // The stored name is trimmed, and a blank one becomes absent: "  Road " is kept as
            // "Road", while three spaces leave the item without a name.
            current()->setName(RecordPageFields::trimmedOrAbsent(text));
            // Updates the edited item alone, so that the table follows the typing without a full
            // refresh.
            getViewer()->update(current());
        });
    });

    createNoteField(client);
}

void OrderedChildListPage::setFocus()
{
    AppFormPageBase::setFocus();
    // Without a table the form content was not built, and there is nothing on the page to focus.
    if (!getViewer())
        return;
    QWidget *control = m_focusTracker ? m_focusTracker->lastFocused() : nullptr;
    // A control that is no longer visible is passed over, and the table gets the focus instead.
    if (control && control->isVisible()) {
        control->setFocus();
        return;
    }
    focusTable();
}

void OrderedChildListPage::fillDetails(const CompositeLinkItem &child)
{
    // A child without a link shows none rather than failing.
    const auto choice = child.getFlaggedLookup();
    m_choiceViewer->setSelection(
        choice ? platform::ElementList { choice } : platform::ElementList {}, true);
    // An absent name is written as an empty text, which also wipes the name of the item shown
    // before.
    m_nameText->setText(child.getName().value_or(QString()));
}

void OrderedChildListPage::updateButtons()
{
    const int count = getViewer()->getItemCount();
    const int selection = getViewer()->getSelectionIndex();
    // Remove looks only at the row count. With rows but no selection it stays enabled, and
    // removeChild then returns without doing anything.
    m_buttons[REMOVE]->setEnabled(count > 0);
    m_buttons[UP]->setEnabled(count > 1 && selection > 0);
    // With three rows, row 0 allows only Down, row 1 both directions and row 2 only Up. A
    // selection of -1 allows neither, as it fails both tests.
    m_buttons[DOWN]->setEnabled(count > 1 && selection >= 0 && selection < count - 1);
}

void OrderedChildListPage::addChild()
{
    NewLinkItemWizard wizard(m_working);
    if (!wizard.open(getViewer()->getTable()->window()))
        return;
    const std::shared_ptr<CompositeLinkItem> child = wizard.getResult();
    // The count is read before the item joins the list: with three rows the new item gets position
    // 4 and sorts to the end.
    child->setNumber(getViewer()->getItemCount() + 1);
    // A record without link items may hold no vector at all. The new vector is set as the viewer's
    // input as well, since the old input was made when there was none.
    if (!m_working->getLinkItems()) {
        m_working->setLinkItems(
            std::make_shared<std::vector<std::shared_ptr<CompositeLinkItem>>>());
        getViewer()->setInput(platform::ListInput::of(m_working->getLinkItems()));
    }
    m_working->getLinkItems()->push_back(child);
    itemAdded(child);
}

void OrderedChildListPage::removeChild()
{
    platform::TableViewer *viewer = getViewer();
    const platform::ElementList selected = viewer->getSelectedElements();
    if (selected.empty())
        return;
    if (!platform::DialogService::instance().openConfirm(listSection(), tr("Remove Link Item"),
            tr("Remove the selected link item from the record?")))
        return;
    const auto list = m_working->getLinkItems();
    // The rows are taken before the removal because renumbering needs the table order as the user
    // saw it, with the removed item still in it. Removing row 2 of 4 turns positions 3 and 4 into
    // 2 and 3.
    const platform::ElementList order = ChildListPositions::rowsOf(*viewer);
    if (list)
        ChildListPositions::removeByIdentity(*list, selected.front());
    ChildListPositions::renumber(order, selected.front());
    // An emptied list goes back to null, the state from which addChild makes a new vector.
    if (list && list->empty())
        m_working->setLinkItems(nullptr);
    // The input is made anew here because the record's list may just have been replaced by null.
    showListAgain(platform::ListInput::of(m_working->getLinkItems()));
    viewer->getTable()->setFocus();
    listChanged();
}

// Moves the selected item by one row, with -1 for up and +1 for down. The vector keeps its order;
// the swap changes the items' positions, and the refresh sorts the rows by them.
void OrderedChildListPage::move(int by)
{
    platform::TableViewer *viewer = getViewer();
    const int row = viewer->getSelectionIndex();
    const int count = viewer->getItemCount();
    // No selection gives row -1 and ends here, as does a target outside the table: with three
    // rows, row 2 moved by +1 would be row 3.
    if (row < 0 || row + by < 0 || row + by >= count)
        return;
    // The selection is remembered before the refresh so that the same item, not the same row, is
    // selected afterwards.
    const platform::ElementList selected = viewer->getSelectedElements();
    ChildListPositions::swapRows(ChildListPositions::rowsOf(*viewer), row, row + by);
    viewer->refresh();
    reselectKeepingDetails(selected);
    viewer->getTable()->setFocus();
    // The item now stands in another row, possibly the first or last, so Up and Down have to be
    // judged again.
    updateButtons();
    listChanged();
}

void OrderedChildListPage::refillChoices()
{
    // Reads the lookup's list again rather than reusing the earlier input, so the combo offers the
    // links as they are now.
    refillChoiceViewer(
        m_choiceViewer, ChildListPositions::inputOf(m_model->getLookup()->getFlaggedLookupAList()));
}

} // namespace quillmere
