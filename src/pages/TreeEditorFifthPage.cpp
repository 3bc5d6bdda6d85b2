#include "pages/TreeEditorFifthPage.h"

#include "core/RecordRegistry.h"
#include "editors/EditorRecordModel.h"
#include "editors/LinkedValuesEditListener.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "model/AppConstants.h"
#include "model/CompositeMeasureItem.h"
#include "model/FlaggedLookupF.h"
#include "pages/ChildListPositions.h"
#include "pages/CompositeItemsEvent.h"
#include "pages/NoteText.h"
#include "pages/SignedDecimalVerifyListener.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/FormEditor.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/viewers/ViewerSorter.h"
#include "platform/ui/wizards/WizardDialog.h"
#include "platform/ui/workbench/PartSite.h"
#include "platform/ui/workbench/WorkbenchWindow.h"
#include "wizards/NewEntryWizard.h"
#include "wizards/NewMeasureItemWizard.h"
#include "workbench/ModelLabelProvider.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace quillmere {

namespace {

QString labelText(const char *text)
{
    return AppConstants::translated(text) + QLatin1Char(':');
}

QString valueText(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'g', 15) : QString();
}

} // namespace

OpenEntryWizardListener::OpenEntryWizardListener(platform::FormEditor *editor)
    : m_editor(editor)
{ }

void OpenEntryWizardListener::operator()() const
{
    platform::PartSite *site = m_editor ? m_editor->getSite() : nullptr;
    platform::WorkbenchWindow *window = site ? site->getWorkbenchWindow() : nullptr;
    NewEntryWizard wizard;
    wizard.init(window ? window->getWorkbench() : nullptr, nullptr);
    platform::WizardDialog dialog(site ? site->getShell() : nullptr, &wizard);
    dialog.open();
}

TreeEditorFifthPage::TreeEditorFifthPage(platform::FormEditor *editor, EditorRecordModel *model,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : AppFormPageBase(editor, QString::fromLatin1(PAGE_ID), tr("Measure Items"))
    , m_model(model)
    , m_working(model->getWorkingCopy())
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
{
    m_kindsSubscription = CompositeItemsEvent::subscribe(
        QString::fromLatin1(RecordRegistry::TOPIC_FLAGGED_LOOKUP_F),
        [this](const platform::Event &) { kindListChanged(); });
}

TreeEditorFifthPage::~TreeEditorFifthPage() = default;

void TreeEditorFifthPage::dispose()
{
    m_kindsSubscription.reset();
    AppFormPageBase::dispose();
}

QPushButton *TreeEditorFifthPage::getButton(Button button) const
{
    const auto index = static_cast<std::size_t>(button);
    return index < m_buttons.size() ? m_buttons[index] : nullptr;
}

void TreeEditorFifthPage::createFormContent(platform::ManagedForm *managedForm)
{
    platform::ScrolledForm *form = managedForm->getForm();
    managedForm->getToolkit().decorateFormHeading(form);
    form->setText(tr("Measure Items") + tr(": ") + tr("Kinds and Values"));

    auto *columns = new platform::ColumnLayout(form->getBody(), 1, 2);
    columns->setColumnSpacing(10, 10);
    columns->setMargins(0, 10, 5, 10);

    createListSection(managedForm);
    createDetailsSection(managedForm);
    showCurrentItem();
}

void TreeEditorFifthPage::createListSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    m_listSection = createSection(
        managedForm, tr("Measure Items"), tr("The record's measure items by kind."));
    QWidget *client = m_listSection->getClient();
    auto *grid = new platform::GridLayout(client, 2);

    m_viewer = new platform::TableViewer(client);
    QTableView *table = m_viewer->getTable();
    table->setObjectName(QStringLiteral("itemTable"));
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    GridData tableData(GridData::FILL_HORIZONTAL);
    tableData.heightHint = 400;
    grid->addWidget(table, tableData);
    m_viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    m_viewer->setLabelProvider(std::make_shared<ModelLabelProvider>());
    m_viewer->setComparator(std::make_shared<platform::ViewerSorter>());
    m_viewer->setInput(platform::ListInput::of(m_working->getMeasureItems()));
    connect(m_viewer, &platform::StructuredViewer::selectionChanged, this,
        &TreeEditorFifthPage::itemSelected);

    QWidget *box = platform::FormControlHelper::createButtonBox(client,
        { AppConstants::translated(AppConstants::BUTTON_ADD_VALUE),
            AppConstants::translated(AppConstants::BUTTON_REMOVE), std::nullopt,
            tr("New &Entry...") },
        m_buttons, true);
    grid->addWidget(box, GridData(GridData::VERTICAL_ALIGN_BEGINNING));
    m_buttons[ADD]->setObjectName(QStringLiteral("addButton"));
    m_buttons[REMOVE]->setObjectName(QStringLiteral("removeButton"));
    m_buttons[NEW_ENTRY]->setObjectName(QStringLiteral("newEntryButton"));
    connect(m_buttons[ADD], &QPushButton::clicked, this, &TreeEditorFifthPage::addItem);
    connect(m_buttons[REMOVE], &QPushButton::clicked, this, &TreeEditorFifthPage::removeItem);
    connect(m_buttons[NEW_ENTRY], &QPushButton::clicked, this,
        OpenEntryWizardListener(getEditor()));
}

void TreeEditorFifthPage::createDetailsSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    m_detailsSection = createSection(
        managedForm, tr("Measure Item"), tr("The kind, values and note of the selected item."));
    QWidget *client = m_detailsSection->getClient();
    auto *grid = new platform::GridLayout(client, 3);
    grid->setVerticalSpacing(8);

    toolkit.createLabel(client, labelText(AppConstants::LABEL_KIND));
    m_kindViewer = new platform::ComboViewer(client);
    QComboBox *combo = m_kindViewer->getCombo();
    combo->setObjectName(QStringLiteral("kindCombo"));
    grid->addWidget(combo, GridData(GridData::FILL_HORIZONTAL));
    m_kindViewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    m_kindViewer->setLabelProvider(std::make_shared<ModelLabelProvider>());
    m_kindViewer->setComparator(std::make_shared<platform::ViewerSorter>());
    m_kindViewer->setInput(
        ChildListPositions::inputOf(m_model->getLookup()->getFlaggedLookupFList()));
    connect(m_kindViewer, &platform::StructuredViewer::selectionChanged, this,
        &TreeEditorFifthPage::kindChosen);
    QPushButton *listButton = toolkit.createButton(
        client, AppConstants::translated(AppConstants::BUTTON_LIST), GridData(22, 22));
    listButton->setObjectName(QStringLiteral("kindListButton"));
    listButton->setToolTip(tr("Edit the list of kinds"));
    connect(listButton, &QPushButton::clicked, this, LinkedValuesEditListener(client));

    m_firstValueText = createValueText(
        client, AppConstants::LABEL_FIRST_VALUE, QStringLiteral("firstValueText"));
    m_secondValueText = createValueText(
        client, AppConstants::LABEL_SECOND_VALUE, QStringLiteral("secondValueText"));
    connect(m_firstValueText, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_updating || !m_currentItem)
            return;
        m_currentItem->setFirstValue(SignedDecimalVerifyListener::valueOf(text));
        m_model->updateDirty();
    });
    connect(m_secondValueText, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_updating || !m_currentItem)
            return;
        m_currentItem->setSecondValue(SignedDecimalVerifyListener::valueOf(text));
        m_model->updateDirty();
    });

    GridData noteLabelData;
    noteLabelData.verticalAlignment = GridData::BEGINNING;
    toolkit.createLabel(client, labelText(AppConstants::LABEL_NOTE), noteLabelData);
    GridData noteData(GridData::FILL_HORIZONTAL);
    noteData.horizontalSpan = 2;
    noteData.heightHint = 200;
    m_noteText = toolkit.createMultiLineText(client, QString(), noteData);
    m_noteText->setObjectName(QStringLiteral("noteText"));
    listenTo(m_noteText);
    connect(m_noteText, &QPlainTextEdit::textChanged, this, [this] {
        if (m_updating || !m_currentItem)
            return;
        NoteText::apply(*m_currentItem, m_noteText->toPlainText());
        m_model->updateDirty();
    });
}

QLineEdit *TreeEditorFifthPage::createValueText(
    QWidget *client, const char *label, const QString &objectName)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = getManagedForm()->getToolkit();
    toolkit.createLabel(client, labelText(label));
    GridData data;
    data.widthHint = 100;
    data.horizontalSpan = 2;
    QLineEdit *field = toolkit.createText(client, QString(), data);
    field->setObjectName(objectName);
    field->setMaxLength(VALUE_LIMIT);
    field->setValidator(new SignedDecimalVerifyListener(field));
    listenTo(field);
    return field;
}

void TreeEditorFifthPage::listenTo(QWidget *field)
{
    for (TextStateListener *listener : { static_cast<TextStateListener *>(m_keyListener.data()),
             static_cast<TextStateListener *>(m_mouseListener.data()),
             static_cast<TextStateListener *>(m_focusListener.data()) }) {
        if (listener)
            listener->attach(field);
    }
}

void TreeEditorFifthPage::setFocus()
{
    AppFormPageBase::setFocus();
    if (!m_viewer)
        return;
    m_viewer->getTable()->setFocus();
    if (m_viewer->getItemCount() > 0 && m_viewer->getSelectedElements().empty())
        m_viewer->setSelection(platform::ElementList { m_viewer->getElementAt(0) }, true);
}

void TreeEditorFifthPage::itemSelected()
{
    const platform::ElementList selected = m_viewer->getSelectedElements();
    m_currentItem = selected.empty()
        ? nullptr
        : std::dynamic_pointer_cast<CompositeMeasureItem>(selected.front());
    showCurrentItem();
}

void TreeEditorFifthPage::showCurrentItem()
{
    m_updating = true;
    if (m_currentItem) {
        const auto kind = m_currentItem->getFlaggedLookup();
        m_kindViewer->setSelection(
            kind ? platform::ElementList { kind } : platform::ElementList {}, true);
        m_firstValueText->setText(valueText(m_currentItem->getFirstValue()));
        m_secondValueText->setText(valueText(m_currentItem->getSecondValue()));
        m_noteText->setPlainText(NoteText::shown(m_currentItem->getLookupItem()));
        m_detailsSection->setVisible(true);
    } else {
        m_detailsSection->setVisible(false);
    }
    updateButtons();
    m_updating = false;
}

void TreeEditorFifthPage::kindChosen()
{
    if (m_updating || !m_currentItem)
        return;
    const platform::ElementList chosen = m_kindViewer->getSelectedElements();
    const auto kind
        = chosen.empty() ? nullptr : std::dynamic_pointer_cast<FlaggedLookupF>(chosen.front());
    const auto items = m_working->getMeasureItems();
    const bool taken = kind && items
        && std::any_of(items->begin(), items->end(), [this, &kind](const auto &item) {
               return item && item != m_currentItem && item->getFlaggedLookup()
                   && item->getFlaggedLookup()->getId() == kind->getId();
           });
    if (taken) {
        platform::DialogService::instance().openInformation(m_detailsSection,
            tr("Measure Item"), tr("The record has a measure item of this kind already."));
        showCurrentItem();
        return;
    }
    m_currentItem->setFlaggedLookup(kind);
    m_viewer->refresh();
    m_model->updateDirty();
    postListChanged();
}

void TreeEditorFifthPage::updateButtons()
{
    m_buttons[REMOVE]->setEnabled(!m_viewer->getSelectedElements().empty());
}

void TreeEditorFifthPage::postListChanged()
{
    CompositeItemsEvent::send(*m_working, AppConstants::ITEMS_KIND_MEASURE_ITEMS);
}

void TreeEditorFifthPage::addItem()
{
    NewMeasureItemWizard wizard(m_working);
    if (!wizard.open(m_viewer->getTable()->window()))
        return;
    const std::shared_ptr<CompositeMeasureItem> item = wizard.getResult();
    if (!m_working->getMeasureItems()) {
        m_working->setMeasureItems(
            std::make_shared<std::vector<std::shared_ptr<CompositeMeasureItem>>>());
        m_viewer->setInput(platform::ListInput::of(m_working->getMeasureItems()));
    }
    m_working->getMeasureItems()->push_back(item);
    m_viewer->refresh();
    m_viewer->setSelection(platform::ElementList { item }, true);
    m_viewer->getTable()->setFocus();
    m_model->updateDirty();
    postListChanged();
}

void TreeEditorFifthPage::removeItem()
{
    const platform::ElementList selected = m_viewer->getSelectedElements();
    const auto items = m_working->getMeasureItems();
    if (selected.empty() || !items)
        return;
    if (!platform::DialogService::instance().openConfirm(m_listSection, tr("Remove Measure Item"),
            tr("Remove the selected measure item from the record?")))
        return;
    ChildListPositions::removeByIdentity(*items, selected.front());
    if (items->empty())
        m_working->setMeasureItems(nullptr);
    m_viewer->setInput(platform::ListInput::of(m_working->getMeasureItems()));
    if (m_viewer->getItemCount() > 0)
        m_viewer->setSelection(platform::ElementList { m_viewer->getElementAt(0) }, true);
    else
        itemSelected();
    m_model->updateDirty();
    postListChanged();
}

void TreeEditorFifthPage::kindListChanged()
{
    if (!m_kindViewer)
        return;
    const platform::ElementList kept = m_kindViewer->getSelectedElements();
    m_updating = true;
    m_kindViewer->setInput(
        ChildListPositions::inputOf(m_model->getLookup()->getFlaggedLookupFList()));
    if (m_currentItem)
        m_kindViewer->setSelection(kept, false);
    m_updating = false;
}

} // namespace quillmere
