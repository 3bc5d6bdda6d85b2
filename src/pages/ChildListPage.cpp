#include "pages/ChildListPage.h"

#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "model/ItemListB.h"
#include "model/ItemListEntryB.h"
#include "model/PositionedRecord.h"
#include "pages/ItemListTable.h"
#include "pages/OrderedListButtons.h"
#include "pages/RecordPageFields.h"
#include "platform/base/JavaText.h"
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
#include "platform/ui/workbench/SafeRunner.h"
#include "wizards/TextPairWizard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace quillmere {

ChildListPage::ChildListPage(platform::FormEditor *editor, ItemListBContext *context,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : AppFormPageBase(editor, QString::fromLatin1(PAGE_ID), tr("Entries"))
    , m_context(context)
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
    , m_opener(defaultOpener())
{
    if (AppActivator *activator = AppActivator::getDefault()) {
        const std::optional<int32_t> id = m_context->getWorking()->getId();
        m_subscription = activator->getEventAdmin().subscribe(
            QLatin1String(TOPIC_REFRESH_PREFIX) + QStringLiteral("ItemListB/")
                + (id ? QString::number(*id) : QStringLiteral("new")),
            [this](const platform::Event &) {
                platform::SafeRunner::run("Refreshing the entries", [this] {
                    if (!m_viewer)
                        return;
                    m_viewer->refresh();
                    postChildChange(false);
                });
            });
    }
}

ChildListPage::~ChildListPage() = default;

ChildListPage::EntryOpener ChildListPage::defaultOpener()
{
    return [](QWidget *parent,
               const std::shared_ptr<ItemListB> &list) -> std::shared_ptr<ItemListEntryB> {
        AltTextPairWizard wizard(list);
        if (!wizard.open(parent))
            return nullptr;
        std::shared_ptr<ItemListEntryB> entry = wizard.getResult();
        // The key identifies the entry in its list and must be present; left
        // blank, it is the entry's text.
        if (entry && platform::JavaText::trim(entry->getKeyText().value_or(QString())).isEmpty())
            entry->setKeyText(entry->getText());
        return entry;
    };
}

void ChildListPage::dispose()
{
    m_subscription.reset();
    AppFormPageBase::dispose();
}

void ChildListPage::createFormContent(platform::ManagedForm *managedForm)
{
    platform::ScrolledForm *form = managedForm->getForm();
    managedForm->getToolkit().decorateFormHeading(form);
    form->setText(tr("Entries") + tr(": ") + tr("Order and Texts"));

    auto *columns = new platform::ColumnLayout(form->getBody(), 2, 2);
    columns->setColumnSpacing(10, 10);
    columns->setMargins(0, 10, 5, 10);

    createListSection(managedForm);
    createDetailsSection(managedForm);
}

void ChildListPage::createListSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::Section *section = createSection(
        managedForm, tr("Entries"), tr("Add, remove and order the entries of the list."));
    QWidget *client = section->getClient();
    auto *grid = new platform::GridLayout(client, 2);

    m_viewer = ItemListTable::create(client, QStringLiteral("childTable"));
    GridData tableData(GridData::FILL_HORIZONTAL);
    tableData.heightHint = 400;
    tableData.verticalIndent = 10;
    grid->addWidget(m_viewer->getTable(), tableData);
    setViewerInput();
    connect(m_viewer, &platform::StructuredViewer::selectionChanged, this,
        [this] { platform::SafeRunner::run("Choosing an entry", [this] { childChosen(); }); });

    QWidget *box = OrderedListButtons::create(client, m_buttons, true,
        { [this] { addChild(); }, [this] { removeChild(); }, [this] { moveUp(); },
            [this] { moveDown(); } });
    GridData boxData(GridData::BEGINNING, GridData::BEGINNING, false, false);
    boxData.verticalIndent = 10;
    grid->addWidget(box, boxData);
}

void ChildListPage::createDetailsSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    m_detailsSection
        = createSection(managedForm, tr("Entry"), tr("The texts of the chosen entry."));
    QWidget *client = m_detailsSection->getClient();
    auto *grid = new platform::GridLayout(client, 2);
    grid->setVerticalSpacing(8);

    GridData firstLabel;
    firstLabel.verticalIndent = 10;
    toolkit.createLabel(client, tr("Text") + QLatin1Char(':'), firstLabel);
    GridData firstData(GridData::FILL_HORIZONTAL);
    firstData.verticalIndent = 10;
    m_firstText = toolkit.createText(client, QString(), firstData);
    m_firstText->setObjectName(QStringLiteral("firstText"));
    toolkit.createLabel(client, tr("Key") + QLatin1Char(':'));
    m_secondText = toolkit.createText(client, QString(), GridData(GridData::FILL_HORIZONTAL));
    m_secondText->setObjectName(QStringLiteral("secondText"));

    for (QLineEdit *field : { m_firstText.data(), m_secondText.data() }) {
        field->setMaxLength(TEXT_LIMIT);
        connect(field, &QLineEdit::textChanged, this, [this, field](const QString &text) {
            if (m_updating || !m_selected)
                return;
            // An entry keeps its text and its key while their field is empty:
            // both are needed to store it.
            const std::optional<QString> value = RecordPageFields::trimmedOrAbsent(text);
            if (!value)
                return;
            if (field == m_firstText) {
                m_selected->setText(value);
            } else {
                // The entries are saved by their keys: one key, one entry.
                const bool taken = keyTaken(*value);
                RecordPageFields::markInvalid(field,
                    taken ? tr("Another entry of the list has this key; the last key is kept.")
                          : QString());
                if (taken)
                    return;
                m_selected->setKeyText(value);
            }
            if (m_viewer)
                m_viewer->update(m_selected);
            m_context->updateDirtyState();
        });
        RecordPageFields::attachShared(field, m_keyListener, m_mouseListener, m_focusListener);
    }
    showSelectedChild();
}

bool ChildListPage::keyTaken(const QString &key) const
{
    const auto entries = m_context->getWorking()->getEntries();
    if (!entries)
        return false;
    return std::any_of(entries->cbegin(), entries->cend(), [this, &key](const auto &entry) {
        return entry && entry != m_selected && entry->getKeyText() == key;
    });
}

void ChildListPage::setViewerInput()
{
    if (m_viewer)
        m_viewer->setInput(platform::ListInput::of(m_context->getWorking()->getEntries()));
}

void ChildListPage::childChosen()
{
    const platform::ElementList selected = m_viewer->getSelectedElements();
    m_selected = selected.empty() ? nullptr
                                  : std::dynamic_pointer_cast<ItemListEntryB>(selected.front());
    showSelectedChild();
}

void ChildListPage::showSelectedChild()
{
    if (m_skipNextShow) {
        m_skipNextShow = false;
        return;
    }
    m_updating = true;
    RecordPageFields::markInvalid(m_secondText, QString());
    if (m_selected) {
        m_firstText->setText(m_selected->getText().value_or(QString()));
        m_secondText->setText(m_selected->getKeyText().value_or(QString()));
        m_detailsSection->setExpanded(true);
    } else {
        m_firstText->clear();
        m_secondText->clear();
        m_detailsSection->setExpanded(false);
    }
    updateButtons();
    m_updating = false;
}

void ChildListPage::updateButtons()
{
    if (m_viewer)
        OrderedListButtons::update(
            m_buttons, m_viewer->getItemCount(), m_viewer->getSelectionIndex());
}

void ChildListPage::setFocus()
{
    AppFormPageBase::setFocus();
    if (!m_viewer)
        return;
    m_viewer->getTable()->setFocus();
    if (m_viewer->getSelectionIndex() < 0 && m_viewer->getItemCount() > 0)
        m_viewer->setSelection(platform::ElementList { m_viewer->getElementAt(0) }, true);
}

void ChildListPage::selectAndReveal(const std::shared_ptr<ItemListEntryB> &child)
{
    m_viewer->setSelection(platform::ElementList { child }, true);
    m_viewer->getTable()->setFocus();
}

void ChildListPage::addChild()
{
    if (!m_viewer || !m_opener)
        return;
    ItemListB &record = *m_context->getWorking();
    std::shared_ptr<ItemListEntryB> child
        = m_opener(m_viewer->getTable()->window(), m_context->getWorking());
    if (!child)
        return;
    const bool created = !record.getEntries();
    record.setEntries(PositionedRecord::append(record.getEntries(), child));
    if (created)
        setViewerInput();
    else
        m_viewer->refresh();
    selectAndReveal(child);
    m_context->updateDirtyState();
    postChildChange(true);
}

void ChildListPage::removeChild()
{
    if (!m_viewer || !m_selected)
        return;
    if (!platform::DialogService::instance().openConfirm(m_viewer->getTable()->window(),
            tr("Remove Entry"),
            tr("Remove the entry \"%1\" from the list?")
                .arg(m_selected->getText().value_or(QString()))))
        return;
    ItemListB &record = *m_context->getWorking();
    const std::shared_ptr<ItemListEntryB> removed = m_selected;
    record.setEntries(PositionedRecord::removeAndRenumber(record.getEntries(), removed.get()));
    if (!record.getEntries())
        setViewerInput();
    else
        m_viewer->refresh();
    if (m_viewer->getItemCount() > 0)
        m_viewer->setSelection(platform::ElementList { m_viewer->getElementAt(0) }, true);
    if (m_selected == removed) {
        m_selected = nullptr;
        showSelectedChild();
    }
    m_viewer->getTable()->setFocus();
    m_context->updateDirtyState();
    postChildChange(true);
}

void ChildListPage::moveUp()
{
    if (!m_selected)
        return;
    finishMove(PositionedRecord::moveUp(m_context->getWorking()->getEntries(), *m_selected));
}

void ChildListPage::moveDown()
{
    if (!m_selected)
        return;
    finishMove(PositionedRecord::moveDown(m_context->getWorking()->getEntries(), *m_selected));
}

void ChildListPage::finishMove(bool moved)
{
    m_viewer->refresh();
    m_skipNextShow = true;
    selectAndReveal(m_selected);
    m_skipNextShow = false;
    updateButtons();
    if (!moved)
        return;
    m_context->updateDirtyState();
    postChildChange(false);
}

void ChildListPage::postChildChange(bool replaced)
{
    AppActivator *activator = AppActivator::getDefault();
    if (!activator)
        return;
    QVariantHash properties;
    properties.insert(
        QLatin1String(AppConstants::PROPERTY_ITEMS_KIND), QLatin1String(ITEMS_KIND));
    properties.insert(QLatin1String(AppConstants::PROPERTY_ITEMS_REPLACED), replaced);
    activator->getEventAdmin().sendEvent(
        { RecordPageFields::itemsTopic("ItemListB", m_context->getWorking()->getId()),
            std::move(properties) });
}

} // namespace quillmere
