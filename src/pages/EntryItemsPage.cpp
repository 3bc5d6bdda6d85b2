/*
 * Edits the items of a detail profile: a table of rows on one side and the quantity and code of
 * the selected item on the other. Each row in m_rows wraps one RecordLink of the working record,
 * and both lists must be changed together. A selection sets m_selectedItem and fills the detail
 * fields; edits in those fields go straight into that item, repaint the table and update the dirty
 * state. The m_updating flag marks the times when the code itself fills the fields, so that their
 * signals are not taken for edits. Only adding and removing send an items event.
 */
#include "pages/EntryItemsPage.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "editors/RecordWorkingCopy.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "editors/ValueListEditListener.h"
#include "model/AppConstants.h"
#include "model/CodedFlaggedLookup.h"
#include "model/DetailProfileRecord.h"
#include "model/RecordLink.h"
#include "pages/ProfileItemRow.h"
#include "pages/RecordPageFields.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FocusTrackingListener.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/ColumnWeightData.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableColumnLayout.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/viewers/TableViewerColumn.h"
#include "platform/ui/viewers/ViewerSorter.h"
#include "wizards/DecimalVerifyListener.h"
#include "wizards/ItemWizard.h"
#include "workbench/ModelLabelProvider.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace quillmere {

namespace {

QString labelText(const QString &text)
{
    return text + QLatin1Char(':');
}

} // namespace

EntryItemsPage::EntryItemsPage(platform::FormEditor *editor, RecordWorkingCopy *context,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : AppFormPageBase(editor, QString::fromLatin1(PAGE_ID), tr("Items"))
    , m_context(context)
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
{
    // The lookup list can change at any time, even before the combo is built; refreshValues checks
    // for that.
    if (AppActivator *activator = AppActivator::getDefault()) {
        m_subscription = activator->getEventAdmin().subscribe(
            QString::fromLatin1(RecordRegistry::TOPIC_CODED_FLAGGED_LOOKUP),
            [this](const platform::Event &) { refreshValues(); });
    }
}

EntryItemsPage::~EntryItemsPage() = default;

// Fetched from the context at each call instead of being kept, so the page works on whatever
// record the context holds at that moment.
DetailProfileRecord &EntryItemsPage::working() const
{
    return *m_context->getWorkingRecord();
}

// For a profile with id 7 the topic ends in "DetailProfileRecord/7"; a profile without an id yet
// uses "null" in that place.
QString EntryItemsPage::itemsTopic() const
{
    const std::optional<int32_t> id = working().getId();
    return QLatin1String(AppConstants::TOPIC_ITEMS_PREFIX) + QStringLiteral("DetailProfileRecord/")
        + (id ? QString::number(*id) : QStringLiteral("null"));
}

void EntryItemsPage::createFormContent(platform::ManagedForm *managedForm)
{
    platform::ScrolledForm *form = managedForm->getForm();
    managedForm->getToolkit().decorateFormHeading(form);
    form->setText(tr("Detail Profile") + tr(": ") + getTitle());
    auto *columns = new platform::ColumnLayout(form->getBody(), 1, 2);
    columns->setColumnSpacing(10, 10);
    columns->setMargins(0, 10, 5, 10);

    // The rows are made before the sections, because the table reads m_rows as its input. A
    // profile without items has a null list and simply gets no rows.
    if (const RecordList<RecordLink> &items = working().getFirstItems()) {
        for (const auto &item : *items)
            m_rows.push_back(std::make_shared<ProfileItemRow>(item));
    }
    createItemsSection(managedForm);
    createDetailsSection(managedForm);
    if (!m_focusTracker)
        m_focusTracker = new platform::FocusTrackingListener(this);
    // The tracker can watch only controls that exist, so this follows both sections. The control
    // it saw last is where setFocus returns to.
    for (QWidget *control : { static_cast<QWidget *>(m_viewer->getTable()),
             m_valueViewer->getControl(), static_cast<QWidget *>(m_buttons[0]),
             static_cast<QWidget *>(m_buttons[1]), static_cast<QWidget *>(m_numberText) })
        m_focusTracker->watch(control);
    // No row has been chosen by this code yet, so this normally hides the details section until
    // one is selected.
    showDetails();
}

void EntryItemsPage::createItemsSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    m_itemsSection = createSection(
        managedForm, tr("Items"), tr("The profiles this profile is made of, with their quantity."));
    QWidget *client = m_itemsSection->getClient();
    auto *grid = new platform::GridLayout(client, 2);
    grid->setMarginWidth(1);
    grid->setMarginHeight(1);
    grid->setMarginBottom(1);

    m_viewer = new platform::TableViewer(client);
    m_viewer->setHeaderVisible(true);
    m_viewer->setLinesVisible(false);
    QTableView *table = m_viewer->getTable();
    table->setObjectName(QStringLiteral("itemsTable"));
    // The column layout shares out the whole width; a scroll bar would only show its rounding.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridData tableData(GridData::FILL_HORIZONTAL);
    tableData.verticalAlignment = GridData::BEGINNING;
    tableData.widthHint = 370;
    tableData.heightHint = 400;
    tableData.horizontalIndent = 1;
    tableData.verticalIndent = 1;
    platform::setLayoutData(table, tableData);
    client->layout()->addWidget(table);

    auto *columnLayout = new platform::TableColumnLayout(m_viewer);
    const QString titles[] = { tr("Profile"), tr("Quantity"), tr("Code") };
    const int widths[] = { 170, 80, 80 };
    const int weights[] = { 65, 15, 20 };
    // The column number picks the title, width and weight and also tells the label provider which
    // value to show, so all of these must keep the same order.
    for (int column = 0; column < 3; ++column) {
        auto *viewerColumn = new platform::TableViewerColumn(m_viewer);
        viewerColumn->setText(titles[column]);
        viewerColumn->setWidth(widths[column]);
        viewerColumn->setLabelProvider(std::make_shared<ProfileItemRowLabelProvider>(column));
        columnLayout->setColumnData(viewerColumn, { weights[column], widths[column], true });
    }
    m_viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    m_viewer->setComparator(std::make_shared<ProfileItemNameSorter>());
    // The input is a function that reads m_rows when asked. That is why addItem and removeItem
    // only change m_rows and call refresh, without setting a new input.
    m_viewer->setInput(std::make_shared<platform::ListInput>([this] {
        return platform::ElementList(m_rows.begin(), m_rows.end());
    }));
    connect(m_viewer, &platform::StructuredViewer::selectionChanged, this, [this] {
        const platform::ElementList selection = m_viewer->getSelectedElements();
        const auto row = selection.empty() ? nullptr
                                           : std::dynamic_pointer_cast<ProfileItemRow>(selection.front());
        // What is kept is the record's own item and not the row, so that edits in the detail
        // fields change the record directly. An empty selection gives null and hides the details.
        m_selectedItem = row ? row->getItem() : nullptr;
        showDetails();
    });

    std::vector<QPushButton *> buttons;
    QWidget *box = platform::FormControlHelper::createButtonBox(client,
        { tr("&Add..."), tr("&Remove") }, buttons, true);
    platform::setLayoutData(box, GridData(GridData::VERTICAL_ALIGN_BEGINNING));
    client->layout()->addWidget(box);
    buttons[0]->setObjectName(QStringLiteral("addItemButton"));
    buttons[1]->setObjectName(QStringLiteral("removeItemButton"));
    // Index 0 is Add and index 1 is Remove; updateRemoveButton relies on this.
    m_buttons = { buttons[0], buttons[1] };
    connect(buttons[0], &QPushButton::clicked, this, [this] { addItem(); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { removeItem(); });
}

void EntryItemsPage::createDetailsSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    m_detailsSection
        = createSection(managedForm, tr("Item"), tr("The quantity and code of the chosen item."));
    QWidget *client = m_detailsSection->getClient();
    new platform::GridLayout(client, 5);

    GridData labelData;
    labelData.verticalIndent = 10;
    toolkit.createLabel(client, labelText(tr("Profile")), labelData);
    GridData nameData(GridData::FILL_HORIZONTAL);
    nameData.verticalIndent = 10;
    nameData.horizontalSpan = 4;
    m_nameText = toolkit.createText(client, QString(), nameData);
    m_nameText->setObjectName(QStringLiteral("itemNameText"));
    m_nameText->setReadOnly(true);

    GridData numberLabelData;
    numberLabelData.verticalIndent = 8;
    toolkit.createLabel(client, labelText(tr("Quantity")), numberLabelData);
    GridData numberData;
    numberData.widthHint = 80;
    numberData.verticalIndent = 8;
    m_numberText = toolkit.createText(client, QString(), numberData);
    m_numberText->setObjectName(QStringLiteral("itemNumberText"));
    m_numberText->setMaxLength(NUMBER_LIMIT);
    m_numberText->setValidator(new DecimalVerifyListener(m_numberText));
    // The signal textChanged also comes when showDetails sets the text, unlike textEdited, so
    // numberEdited has to check m_updating.
    connect(m_numberText, &QLineEdit::textChanged, this, &EntryItemsPage::numberEdited);

    GridData valueLabelData;
    valueLabelData.horizontalIndent = 20;
    valueLabelData.verticalIndent = 8;
    toolkit.createLabel(client, labelText(tr("Code")), valueLabelData);
    m_valueViewer = new platform::ComboViewer(client);
    m_valueViewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    m_valueViewer->setLabelProvider(std::make_shared<ModelLabelProvider>());
    m_valueViewer->setComparator(std::make_shared<platform::ViewerSorter>());
    m_valueViewer->setInput(valueInput());
    QComboBox *combo = m_valueViewer->getCombo();
    combo->setObjectName(QStringLiteral("itemValueCombo"));
    combo->setMaxVisibleItems(15);
    GridData comboData(GridData::FILL_HORIZONTAL);
    comboData.verticalIndent = 8;
    platform::setLayoutData(combo, comboData);
    client->layout()->addWidget(combo);
    GridData buttonData(22, 22);
    buttonData.verticalIndent = 8;
    QPushButton *listButton = toolkit.createButton(
        client, AppConstants::translated(AppConstants::BUTTON_LIST), buttonData);
    listButton->setObjectName(QStringLiteral("itemValueListButton"));
    listButton->setToolTip(tr("Edit the list"));
    // The listener is made and called at the click, so the page's control is asked for only when
    // it is needed as the parent.
    connect(listButton, &QPushButton::clicked, this, [this] {
        ValueListEditListener(getPartControl(), std::type_index(typeid(CodedFlaggedLookup)))();
    });
    // A choice made by the user is written to the item at once. The same signal can come while the
    // code fills the combo or sets its input, and then it must not change the item.
    connect(m_valueViewer, &platform::StructuredViewer::selectionChanged, this, [this] {
        if (m_updating || !m_selectedItem)
            return;
        const platform::ElementList selection = m_valueViewer->getSelectedElements();
        // An empty selection in the combo clears the item's code.
        m_selectedItem->setCodedLookup(selection.empty()
                ? nullptr
                : std::dynamic_pointer_cast<CodedFlaggedLookup>(selection.front()));
        refreshRows();
        m_context->updateDirty();
    });

    for (QWidget *field :
        { static_cast<QWidget *>(m_nameText), static_cast<QWidget *>(m_numberText) })
        RecordPageFields::attachShared(field, m_keyListener, m_mouseListener, m_focusListener);
}

// Copies the lookup list as it is now, so a changed list shows in the combo only after a new input
// is set. Without a list the combo is empty.
platform::ObjectPtr EntryItemsPage::valueInput() const
{
    platform::ElementList elements;
    if (const auto list = m_context->getPublisher()->getCodedFlaggedLookupList())
        elements.assign(list->begin(), list->end());
    return platform::ListInput::ofElements(std::move(elements));
}

// Goes back to the control that had the focus last, if there is one. Otherwise the table gets it,
// and the first row is selected if none is, so that the details are not left hidden while there
// are items.
void EntryItemsPage::setFocus()
{
    AppFormPageBase::setFocus();
    if (QWidget *control = getFocusControl()) {
        control->setFocus();
        return;
    }
    if (!m_viewer)
        return;
    m_viewer->getTable()->setFocus();
    if (m_viewer->getSelectionIndex() < 0 && m_viewer->getItemCount() > 0)
        select(std::dynamic_pointer_cast<ProfileItemRow>(m_viewer->getElementAt(0)));
}

QWidget *EntryItemsPage::getFocusControl() const
{
    return m_focusTracker ? m_focusTracker->lastFocused() : nullptr;
}

// Selects the row, or clears the selection for null. The row must already be in the viewer, so
// callers refresh it first after changing m_rows.
void EntryItemsPage::select(const std::shared_ptr<ProfileItemRow> &row)
{
    if (!m_viewer)
        return;
    m_viewer->setSelection(row ? platform::ElementList { row } : platform::ElementList {}, true);
    // The viewer reports only a change; the details follow the row in any case.
    m_selectedItem = row ? row->getItem() : nullptr;
    showDetails();
}

void EntryItemsPage::showDetails()
{
    if (!m_detailsSection)
        return;
    // Setting the fields below fires their change signals. Without the flag, merely selecting an
    // item would write its shown values back into it and could mark the record as changed.
    m_updating = true;
    if (m_selectedItem) {
        // A row made for the moment gives the name in the same form as the table.
        m_nameText->setText(ProfileItemRow(m_selectedItem).getName());
        m_numberText->setText(ProfileItemRow::formatValue(m_selectedItem->getValue()));
        const auto &code = m_selectedItem->getCodedLookup();
        m_valueViewer->setSelection(
            code ? platform::ElementList { code } : platform::ElementList {}, true);
        m_detailsSection->setVisible(true);
    } else {
        m_detailsSection->setVisible(false);
    }
    updateRemoveButton();
    m_updating = false;
    // Showing or hiding the section changes the height of the content, so the form is laid out
    // again.
    if (platform::ManagedForm *form = getManagedForm())
        form->reflow(true);
}

// Writes the typed quantity into the selected item at each change. An empty text means no quantity
// and clears the value, "2.5" sets 2.5, and a text that is no number leaves both the item and the
// dirty state alone.
void EntryItemsPage::numberEdited(const QString &text)
{
    if (m_updating || !m_selectedItem)
        return;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        m_selectedItem->setValue(std::nullopt);
    } else {
        bool ok = false;
        const float value = trimmed.toFloat(&ok);
        // A text that is not yet a number (".") keeps the value it had.
        if (!ok)
            return;
        m_selectedItem->setValue(value);
    }
    refreshRows();
    m_context->updateDirty();
}

// Remove needs a chosen item as well as a row in the table. showDetails calls this, so the button
// follows each change of the selection.
void EntryItemsPage::updateRemoveButton()
{
    if (m_buttons[1])
        m_buttons[1]->setEnabled(m_viewer && m_viewer->getItemCount() > 0 && m_selectedItem);
}

// Repaints the visible cells only. The rows are neither sorted nor loaded again, so the selection
// stays and the user can go on typing in the quantity field.
void EntryItemsPage::refreshRows()
{
    if (m_viewer)
        m_viewer->getTable()->viewport()->update();
}

void EntryItemsPage::refreshValues()
{
    if (!m_valueViewer)
        return;
    // The old value is put back at the end instead of false, so a refresh that comes while
    // showDetails is filling the fields does not end its protection early.
    const bool updating = m_updating;
    m_updating = true;
    // Remembered before the new input is set, as that can drop the selection. With the flag up,
    // such a loss is not written to the item as a cleared code.
    const platform::ElementList selection = m_valueViewer->getSelectedElements();
    m_valueViewer->setInput(valueInput());
    if (m_selectedItem)
        m_valueViewer->setSelection(selection);
    m_updating = updating;
}

// Adds the item from the wizard to the record and the table, selects it and reports the change.
// Returns false, with nothing changed, if the wizard is cancelled.
bool EntryItemsPage::addItem()
{
    ItemWizard wizard(m_context->getWorkingRecord());
    if (!wizard.open(getPartControl()))
        return false;
    const std::shared_ptr<RecordLink> &item = wizard.getResult();
    DetailProfileRecord &record = working();
    // A profile without items may have a null list, so the first item needs a new one. removeItem
    // sets the list back to null when the last item goes.
    if (!record.getFirstItems())
        record.setFirstItems(std::make_shared<std::vector<std::shared_ptr<RecordLink>>>());
    record.getFirstItems()->push_back(item);
    // The row wraps the same object that went into the record, which is how removeItem later finds
    // both.
    auto row = std::make_shared<ProfileItemRow>(item);
    m_rows.push_back(row);
    if (m_viewer) {
        // The refresh comes first, because a row the viewer does not know yet cannot be selected.
        m_viewer->refresh();
        select(row);
        m_viewer->getTable()->setFocus();
    }
    m_context->updateDirty();
    publishItemChange();
    return true;
}

// Asks first, then takes the item out of the record and out of the rows and selects the first row
// that is left. Returns false when no item is chosen or the question is declined.
bool EntryItemsPage::removeItem()
{
    if (!m_selectedItem)
        return false;
    if (!platform::DialogService::instance().openConfirm(getPartControl(), tr("Remove Item"),
            tr("Remove the item \"%1\" from the profile?")
                .arg(ProfileItemRow(m_selectedItem).getName())))
        return false;
    // A copy of the pointer, since m_selectedItem is cleared and set to another item below while
    // the removed one is still being compared.
    const std::shared_ptr<RecordLink> removed = m_selectedItem;
    DetailProfileRecord &record = working();
    if (const RecordList<RecordLink> &items = record.getFirstItems()) {
        // By identity: two new items of one profile are equal, but only this one goes.
        items->erase(std::remove(items->begin(), items->end(), removed), items->end());
        if (items->empty())
            record.setFirstItems(nullptr);
    }
    m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(),
                     [&removed](const auto &row) { return row->getItem() == removed; }),
        m_rows.end());
    // Cleared before the refresh, so that no signal from the viewer finds the removed item still
    // chosen.
    m_selectedItem = nullptr;
    if (m_viewer) {
        m_viewer->refresh();
        // With no rows left this selects null, which hides the details and turns Remove off.
        select(m_viewer->getItemCount() > 0
                ? std::dynamic_pointer_cast<ProfileItemRow>(m_viewer->getElementAt(0))
                : nullptr);
        m_viewer->getTable()->setFocus();
    }
    m_context->updateDirty();
    publishItemChange();
    return true;
}

// Both callers have changed which items the list holds, so the event always says that the items
// were replaced. Edits of the quantity or the code do not come here; they only update the dirty
// state.
void EntryItemsPage::publishItemChange()
{
    AppActivator *activator = AppActivator::getDefault();
    if (!activator)
        return;
    QVariantHash properties;
    properties.insert(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND), QLatin1String(ITEMS_KIND));
    properties.insert(QLatin1String(AppConstants::PROPERTY_ITEMS_REPLACED), true);
    activator->getEventAdmin().sendEvent({ itemsTopic(), properties });
}

} // namespace quillmere
