/*
 * Builds the measure item page and carries edits between its widgets and the working copy.
 * createFormContent lays out the table, then the detail fields, and shows the current item last,
 * because fillDetails writes into widgets that createDetails makes. Value edits go through
 * whenEdited into the current item, while a change of kind, an added item or a removed one changes
 * the list and is passed on to the base class. Removing the last item stores a null list instead
 * of an empty one, so the code here checks the list for null before using it.
 */
#include "pages/TreeEditorFifthPage.h"

#include "core/RecordRegistry.h"
#include "editors/EditorRecordModel.h"
#include "editors/LinkedValuesEditListener.h"
#include "model/AppConstants.h"
#include "model/CompositeMeasureItem.h"
#include "model/FlaggedLookupF.h"
#include "pages/ChildListPositions.h"
#include "pages/NoteText.h"
#include "pages/RecordPageFields.h"
#include "pages/SignedDecimalVerifyListener.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/forms/FormEditor.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/viewers/ViewerSorter.h"
#include "platform/ui/wizards/WizardDialog.h"
#include "platform/ui/workbench/PartSite.h"
#include "platform/ui/workbench/WorkbenchWindow.h"
#include "wizards/NewEntryWizard.h"
#include "wizards/NewMeasureItemWizard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace quillmere {

namespace {

// Fifteen significant digits show a decimal as it was typed: 0.1 gives "0.1", where seventeen
// would give "0.10000000000000001". An absent value gives an empty text, which clears the field.
QString valueText(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'g', 15) : QString();
}

} // namespace

OpenEntryWizardListener::OpenEntryWizardListener(platform::FormEditor *editor)
    : m_editor(editor)
{ }

// Each step up from the editor is checked, so without an editor, site or window the wizard still
// opens, only with a null workbench or parent shell.
void OpenEntryWizardListener::operator()() const
{
    platform::PartSite *site = m_editor ? m_editor->getSite() : nullptr;
    platform::WorkbenchWindow *window = site ? site->getWorkbenchWindow() : nullptr;
    // The wizard is declared before the dialog that points to it, so it is destroyed after the
    // dialog.
    NewEntryWizard wizard;
    wizard.init(window ? window->getWorkbench() : nullptr, nullptr);
    platform::WizardDialog dialog(site ? site->getShell() : nullptr, &wizard);
    dialog.open();
}

TreeEditorFifthPage::TreeEditorFifthPage(platform::FormEditor *editor, EditorRecordModel *model,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : CompositeItemListPage(editor, PAGE_ID, tr("Measure Items"), model, keyListener,
        mouseListener, focusListener, AppConstants::ITEMS_KIND_MEASURE_ITEMS,
        RecordRegistry::TOPIC_FLAGGED_LOOKUP_F)
{ }

TreeEditorFifthPage::~TreeEditorFifthPage() = default;

// The button list is empty until createFormContent has run, so the range check gives null for a
// button asked for earlier.
QPushButton *TreeEditorFifthPage::getButton(Button button) const
{
    const auto index = static_cast<std::size_t>(button);
    return index < m_buttons.size() ? m_buttons[index] : nullptr;
}

void TreeEditorFifthPage::createFormContent(platform::ManagedForm *managedForm)
{
    createFrame(managedForm, tr("Measure Items") + tr(": ") + tr("Kinds and Values"));
    // The lambda below copies this local listener, since the button can be pressed long after this
    // method has returned.
    const OpenEntryWizardListener openEntryWizard(getEditor());
    // The add and remove entries come first, in the order of the Button enum. updateButtons finds
    // the remove button by that position, so moving the entries means changing the enum too.
    createListSection(managedForm, tr("Measure Items"), tr("The record's measure items by kind."),
        QStringLiteral("itemTable"), std::make_shared<platform::ViewerSorter>(),
        platform::ListInput::of(m_working->getMeasureItems()),
        { { AppConstants::translated(AppConstants::BUTTON_ADD_VALUE), QStringLiteral("addButton"),
              [this] { addItem(); } },
            { AppConstants::translated(AppConstants::BUTTON_REMOVE), QStringLiteral("removeButton"),
                [this] { removeItem(); } },
            { std::nullopt, QString(), nullptr },
            { tr("New &Entry..."), QStringLiteral("newEntryButton"),
                [openEntryWizard] { openEntryWizard(); } } },
        m_buttons);
    createDetails(managedForm);
    showCurrentItem();
}

void TreeEditorFifthPage::createDetails(platform::ManagedForm *managedForm)
{
    QWidget *client = createDetailsSection(
        managedForm, tr("Measure Item"), tr("The kind, values and note of the selected item."));

    m_kindViewer = createChoiceRow(client, RecordPageFields::labelText(AppConstants::LABEL_KIND),
        QStringLiteral("kindCombo"),
        ChildListPositions::inputOf(m_model->getLookup()->getFlaggedLookupFList()),
        QStringLiteral("kindListButton"), tr("Edit the list of kinds"),
        LinkedValuesEditListener(client), [this] { kindChosen(); });

    m_firstValueText = createValueText(
        client, AppConstants::LABEL_FIRST_VALUE, QStringLiteral("firstValueText"));
    m_secondValueText = createValueText(
        client, AppConstants::LABEL_SECOND_VALUE, QStringLiteral("secondValueText"));
    // The inner lambda holds the text by reference, so it must run before this handler returns.
    // setText in fillDetails also emits textChanged, so the handler runs when another item is
    // shown as well, not only on typing.
    connect(m_firstValueText, &QLineEdit::textChanged, this, [this](const QString &text) {
        whenEdited([this, &text] {
            current()->setFirstValue(SignedDecimalVerifyListener::valueOf(text));
        });
    });
    connect(m_secondValueText, &QLineEdit::textChanged, this, [this](const QString &text) {
        whenEdited([this, &text] {
            current()->setSecondValue(SignedDecimalVerifyListener::valueOf(text));
        });
    });

    createNoteField(client);
}

QLineEdit *TreeEditorFifthPage::createValueText(
    QWidget *client, const char *label, const QString &objectName)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = getManagedForm()->getToolkit();
    toolkit.createLabel(client, RecordPageFields::labelText(label));
    GridData data;
    data.widthHint = 100;
    data.horizontalSpan = 2;
    QLineEdit *field = toolkit.createText(client, QString(), data);
    field->setObjectName(objectName);
    // The limit counts the sign and the separator too: "-1234567.125" uses all twelve characters.
    field->setMaxLength(VALUE_LIMIT);
    // The field is the validator's parent and deletes it along with itself.
    field->setValidator(new SignedDecimalVerifyListener(field));
    listenTo(field);
    return field;
}

// The base class goes first so that the table has the focus in the end. Before the content is
// created there is no viewer, and only the base class acts.
void TreeEditorFifthPage::setFocus()
{
    AppFormPageBase::setFocus();
    if (getViewer())
        focusTable();
}

void TreeEditorFifthPage::fillDetails(const CompositeMeasureItem &item)
{
    // An item without a kind gives an empty selection, not a list holding a null element, so the
    // combo doesn't keep the previous item's kind.
    const auto kind = item.getFlaggedLookup();
    m_kindViewer->setSelection(
        kind ? platform::ElementList { kind } : platform::ElementList {}, true);
    m_firstValueText->setText(valueText(item.getFirstValue()));
    m_secondValueText->setText(valueText(item.getSecondValue()));
}

// Stores the chosen kind in the current item unless another item has it. An empty selection counts
// as no kind, which is never refused and clears the item's kind.
void TreeEditorFifthPage::kindChosen()
{
    const platform::ElementList chosen = m_kindViewer->getSelectedElements();
    const auto kind
        = chosen.empty() ? nullptr : std::dynamic_pointer_cast<FlaggedLookupF>(chosen.front());
    const auto items = m_working->getMeasureItems();
    // Kinds are compared by id, but the current item is left out by pointer, so choosing its own
    // kind again is allowed. With items of kinds 3 and 5 and the second one current, 3 is refused
    // and 5 accepted.
    const bool taken = kind && items
        && std::any_of(items->begin(), items->end(), [this, &kind](const auto &item) {
               return item && item != current() && item->getFlaggedLookup()
                   && item->getFlaggedLookup()->getId() == kind->getId();
           });
    if (taken) {
        platform::DialogService::instance().openInformation(getDetailsSection(),
            tr("Measure Item"), tr("The record has a measure item of this kind already."));
        // Nothing has been stored yet, so showing the item again puts its old kind back into the
        // combo.
        showCurrentItem();
        return;
    }
    current()->setFlaggedLookup(kind);
    getViewer()->refresh();
    // The kind is what tells items apart, so changing it is reported as a change of the list, like
    // adding or removing.
    listChanged();
}

void TreeEditorFifthPage::updateButtons()
{
    m_buttons[REMOVE]->setEnabled(!getViewer()->getSelectedElements().empty());
}

void TreeEditorFifthPage::addItem()
{
    // A cancelled wizard leaves the record untouched; the list is created only once there is an
    // item to put in it.
    NewMeasureItemWizard wizard(m_working);
    if (!wizard.open(getViewer()->getTable()->window()))
        return;
    const std::shared_ptr<CompositeMeasureItem> item = wizard.getResult();
    if (!m_working->getMeasureItems()) {
        m_working->setMeasureItems(
            std::make_shared<std::vector<std::shared_ptr<CompositeMeasureItem>>>());
        // The viewer's input was made while the record had no list, so it is replaced by one made
        // from the new list.
        getViewer()->setInput(platform::ListInput::of(m_working->getMeasureItems()));
    }
    m_working->getMeasureItems()->push_back(item);
    itemAdded(item);
}

// Removes the first selected item after a confirmation. Without a selection or a list, it returns
// before asking.
void TreeEditorFifthPage::removeItem()
{
    const platform::ElementList selected = getViewer()->getSelectedElements();
    const auto items = m_working->getMeasureItems();
    if (selected.empty() || !items)
        return;
    if (!platform::DialogService::instance().openConfirm(listSection(), tr("Remove Measure Item"),
            tr("Remove the selected measure item from the record?")))
        return;
    // Identity picks out the very object that was selected, even if another item holds equal
    // values.
    ChildListPositions::removeByIdentity(*items, selected.front());
    if (items->empty())
        m_working->setMeasureItems(nullptr);
    // The list is fetched from the record again because it may just have become null; the local
    // pointer would still hold the emptied vector.
    showListAgain(platform::ListInput::of(m_working->getMeasureItems()));
    listChanged();
}

// Reads the lookup's list anew, from the same source createDetails used, so the combo offers the
// kinds as they are now.
void TreeEditorFifthPage::refillChoices()
{
    refillChoiceViewer(
        m_kindViewer, ChildListPositions::inputOf(m_model->getLookup()->getFlaggedLookupFList()));
}

} // namespace quillmere
