#include "pages/OrderedChildListPage.h"

#include "core/RecordRegistry.h"
#include "editors/EditorRecordModel.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "editors/ValueListEditListener.h"
#include "model/AppConstants.h"
#include "model/CompositeLinkItem.h"
#include "model/FlaggedLookupA.h"
#include "pages/ChildListPositions.h"
#include "pages/CompositeItemsEvent.h"
#include "pages/ItemPositionSorter.h"
#include "pages/NoteText.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FormControlHelper.h"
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
#include "wizards/NewLinkItemWizard.h"
#include "workbench/ModelLabelProvider.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace quillmere {

namespace {

QString labelText(const char *text)
{
    return AppConstants::translated(text) + QLatin1Char(':');
}

} // namespace

OrderedChildListPage::OrderedChildListPage(platform::FormEditor *editor, EditorRecordModel *model,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : AppFormPageBase(editor, QString::fromLatin1(PAGE_ID), tr("Link Items"))
    , m_model(model)
    , m_working(model->getWorkingCopy())
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
{
    m_savedSubscription = CompositeItemsEvent::subscribe(
        CompositeItemsEvent::savedTopic(*m_working), [this](const platform::Event &) {
            if (m_viewer)
                m_viewer->refresh();
        });
    m_choicesSubscription = CompositeItemsEvent::subscribe(
        QString::fromLatin1(RecordRegistry::TOPIC_FLAGGED_LOOKUP_A),
        [this](const platform::Event &) { choiceListChanged(); });
}

OrderedChildListPage::~OrderedChildListPage() = default;

void OrderedChildListPage::dispose()
{
    m_savedSubscription.reset();
    m_choicesSubscription.reset();
    AppFormPageBase::dispose();
}

QPushButton *OrderedChildListPage::getButton(Button button) const
{
    const auto index = static_cast<std::size_t>(button);
    return index < m_buttons.size() ? m_buttons[index] : nullptr;
}

void OrderedChildListPage::createFormContent(platform::ManagedForm *managedForm)
{
    platform::ScrolledForm *form = managedForm->getForm();
    managedForm->getToolkit().decorateFormHeading(form);
    form->setText(tr("Link Items") + tr(": ") + tr("Order and Details"));

    auto *columns = new platform::ColumnLayout(form->getBody(), 1, 2);
    columns->setColumnSpacing(10, 10);
    columns->setMargins(0, 10, 5, 10);

    createListSection(managedForm);
    createDetailsSection(managedForm);
    showCurrentChild();

    for (QWidget *control : std::initializer_list<QWidget *> { m_viewer->getTable(),
             m_choiceViewer->getCombo(), m_noteText, m_buttons[ADD], m_buttons[REMOVE] })
        control->installEventFilter(this);
}

void OrderedChildListPage::createListSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    m_listSection = createSection(
        managedForm, tr("Link Items"), tr("The record's link items in their order."));
    QWidget *client = m_listSection->getClient();
    auto *grid = new platform::GridLayout(client, 2);

    m_viewer = new platform::TableViewer(client);
    QTableView *table = m_viewer->getTable();
    table->setObjectName(QStringLiteral("childTable"));
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    GridData tableData(GridData::FILL_HORIZONTAL);
    tableData.heightHint = 400;
    grid->addWidget(table, tableData);
    m_viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    m_viewer->setLabelProvider(std::make_shared<ModelLabelProvider>());
    m_viewer->setComparator(std::make_shared<ItemPositionSorter>());
    m_viewer->setInput(platform::ListInput::of(m_working->getLinkItems()));
    connect(m_viewer, &platform::StructuredViewer::selectionChanged, this,
        &OrderedChildListPage::childSelected);

    QWidget *box = platform::FormControlHelper::createButtonBox(client,
        { AppConstants::translated(AppConstants::BUTTON_ADD_VALUE),
            AppConstants::translated(AppConstants::BUTTON_REMOVE),
            AppConstants::translated(AppConstants::BUTTON_UP),
            AppConstants::translated(AppConstants::BUTTON_DOWN) },
        m_buttons, true);
    grid->addWidget(box, GridData(GridData::VERTICAL_ALIGN_BEGINNING));
    const char *names[] = { "addButton", "removeButton", "upButton", "downButton" };
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setObjectName(QString::fromLatin1(names[i]));
    connect(m_buttons[ADD], &QPushButton::clicked, this, &OrderedChildListPage::addChild);
    connect(m_buttons[REMOVE], &QPushButton::clicked, this, &OrderedChildListPage::removeChild);
    connect(m_buttons[UP], &QPushButton::clicked, this, &OrderedChildListPage::moveUp);
    connect(m_buttons[DOWN], &QPushButton::clicked, this, &OrderedChildListPage::moveDown);
}

void OrderedChildListPage::createDetailsSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    m_detailsSection = createSection(
        managedForm, tr("Link Item"), tr("The link, name and note of the selected item."));
    QWidget *client = m_detailsSection->getClient();
    auto *grid = new platform::GridLayout(client, 3);
    grid->setVerticalSpacing(8);

    toolkit.createLabel(client, labelText(AppConstants::LABEL_LINK));
    m_choiceViewer = new platform::ComboViewer(client);
    QComboBox *combo = m_choiceViewer->getCombo();
    combo->setObjectName(QStringLiteral("choiceCombo"));
    grid->addWidget(combo, GridData(GridData::FILL_HORIZONTAL));
    m_choiceViewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    m_choiceViewer->setLabelProvider(std::make_shared<ModelLabelProvider>());
    m_choiceViewer->setComparator(std::make_shared<platform::ViewerSorter>());
    m_choiceViewer->setInput(
        ChildListPositions::inputOf(m_model->getLookup()->getFlaggedLookupAList()));
    connect(m_choiceViewer, &platform::StructuredViewer::selectionChanged, this, [this] {
        if (m_updating || !m_currentChild)
            return;
        const platform::ElementList chosen = m_choiceViewer->getSelectedElements();
        m_currentChild->setFlaggedLookup(
            chosen.empty() ? nullptr : std::dynamic_pointer_cast<FlaggedLookupA>(chosen.front()));
        m_model->updateDirty();
    });
    QPushButton *listButton = toolkit.createButton(
        client, AppConstants::translated(AppConstants::BUTTON_LIST), GridData(22, 22));
    listButton->setObjectName(QStringLiteral("choiceListButton"));
    listButton->setToolTip(tr("Edit the list of links"));
    connect(listButton, &QPushButton::clicked, this,
        ValueListEditListener(client, std::type_index(typeid(FlaggedLookupA))));

    toolkit.createLabel(client, labelText(AppConstants::LABEL_NAME));
    GridData nameData(GridData::FILL_HORIZONTAL);
    nameData.horizontalSpan = 2;
    m_nameText = toolkit.createText(client, QString(), nameData);
    m_nameText->setObjectName(QStringLiteral("nameText"));
    m_nameText->setMaxLength(NAME_LIMIT);
    listenTo(m_nameText);
    connect(m_nameText, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_updating || !m_currentChild)
            return;
        m_currentChild->setName(NoteText::value(text));
        m_model->updateDirty();
        m_viewer->update(m_currentChild);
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
        if (m_updating || !m_currentChild)
            return;
        NoteText::apply(*m_currentChild, m_noteText->toPlainText());
        m_model->updateDirty();
    });
}

void OrderedChildListPage::listenTo(QWidget *field)
{
    for (TextStateListener *listener : { static_cast<TextStateListener *>(m_keyListener.data()),
             static_cast<TextStateListener *>(m_mouseListener.data()),
             static_cast<TextStateListener *>(m_focusListener.data()) }) {
        if (listener)
            listener->attach(field);
    }
}

bool OrderedChildListPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        m_focusControl = qobject_cast<QWidget *>(watched);
    return AppFormPageBase::eventFilter(watched, event);
}

void OrderedChildListPage::setFocus()
{
    AppFormPageBase::setFocus();
    if (!m_viewer)
        return;
    if (m_focusControl && m_focusControl->isVisible()) {
        m_focusControl->setFocus();
        return;
    }
    m_viewer->getTable()->setFocus();
    if (m_viewer->getItemCount() > 0 && m_viewer->getSelectedElements().empty())
        m_viewer->setSelection(platform::ElementList { m_viewer->getElementAt(0) }, true);
}

void OrderedChildListPage::childSelected()
{
    const platform::ElementList selected = m_viewer->getSelectedElements();
    m_currentChild = selected.empty()
        ? nullptr
        : std::dynamic_pointer_cast<CompositeLinkItem>(selected.front());
    showCurrentChild();
}

void OrderedChildListPage::showCurrentChild()
{
    if (m_skipNextShow) {
        m_skipNextShow = false;
        updateButtons();
        return;
    }
    m_updating = true;
    if (m_currentChild) {
        // A child without a link shows none rather than failing.
        const auto choice = m_currentChild->getFlaggedLookup();
        m_choiceViewer->setSelection(
            choice ? platform::ElementList { choice } : platform::ElementList {}, true);
        m_nameText->setText(m_currentChild->getName().value_or(QString()));
        m_noteText->setPlainText(NoteText::shown(m_currentChild->getLookupItem()));
        m_detailsSection->setVisible(true);
    } else {
        m_detailsSection->setVisible(false);
    }
    updateButtons();
    m_updating = false;
}

void OrderedChildListPage::updateButtons()
{
    const int count = m_viewer->getItemCount();
    const int selection = m_viewer->getSelectionIndex();
    m_buttons[REMOVE]->setEnabled(count > 0);
    m_buttons[UP]->setEnabled(count > 1 && selection > 0);
    m_buttons[DOWN]->setEnabled(count > 1 && selection >= 0 && selection < count - 1);
}

void OrderedChildListPage::postListChanged()
{
    CompositeItemsEvent::send(*m_working, AppConstants::ITEMS_KIND_LINK_ITEMS);
}

void OrderedChildListPage::addChild()
{
    NewLinkItemWizard wizard(m_working);
    if (!wizard.open(m_viewer->getTable()->window()))
        return;
    const std::shared_ptr<CompositeLinkItem> child = wizard.getResult();
    child->setNumber(m_viewer->getItemCount() + 1);
    if (!m_working->getLinkItems()) {
        m_working->setLinkItems(
            std::make_shared<std::vector<std::shared_ptr<CompositeLinkItem>>>());
        m_viewer->setInput(platform::ListInput::of(m_working->getLinkItems()));
    }
    m_working->getLinkItems()->push_back(child);
    m_viewer->refresh();
    m_viewer->setSelection(platform::ElementList { child }, true);
    m_viewer->getTable()->setFocus();
    m_model->updateDirty();
    postListChanged();
}

void OrderedChildListPage::removeChild()
{
    const platform::ElementList selected = m_viewer->getSelectedElements();
    if (selected.empty())
        return;
    if (!platform::DialogService::instance().openConfirm(m_listSection, tr("Remove Link Item"),
            tr("Remove the selected link item from the record?")))
        return;
    const auto list = m_working->getLinkItems();
    const platform::ElementList order = ChildListPositions::rowsOf(*m_viewer);
    if (list)
        ChildListPositions::removeByIdentity(*list, selected.front());
    ChildListPositions::renumber(order, selected.front());
    if (list && list->empty())
        m_working->setLinkItems(nullptr);
    m_viewer->setInput(platform::ListInput::of(m_working->getLinkItems()));
    if (m_viewer->getItemCount() > 0)
        m_viewer->setSelection(platform::ElementList { m_viewer->getElementAt(0) }, true);
    else
        childSelected();
    m_viewer->getTable()->setFocus();
    m_model->updateDirty();
    postListChanged();
}

void OrderedChildListPage::move(int by)
{
    const int row = m_viewer->getSelectionIndex();
    const int count = m_viewer->getItemCount();
    if (row < 0 || row + by < 0 || row + by >= count)
        return;
    const platform::ElementList selected = m_viewer->getSelectedElements();
    ChildListPositions::swapRows(ChildListPositions::rowsOf(*m_viewer), row, row + by);
    m_viewer->refresh();
    m_skipNextShow = true;
    m_viewer->setSelection(selected, true);
    m_skipNextShow = false;
    m_viewer->getTable()->setFocus();
    updateButtons();
    m_model->updateDirty();
    postListChanged();
}

void OrderedChildListPage::choiceListChanged()
{
    if (!m_choiceViewer)
        return;
    const platform::ElementList kept = m_choiceViewer->getSelectedElements();
    m_updating = true;
    m_choiceViewer->setInput(
        ChildListPositions::inputOf(m_model->getLookup()->getFlaggedLookupAList()));
    if (m_currentChild)
        m_choiceViewer->setSelection(kept, false);
    m_updating = false;
}

} // namespace quillmere
