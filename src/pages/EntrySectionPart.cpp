/*
 * Builds a master and details block for the measure items of one EntryRecord. Each item is wrapped
 * in an EntrySectionRow; m_rows feeds the table, and the class of the selected row decides which
 * details page edits it. Adding, removing and moving change the record first, then m_rows where
 * needed, then refresh and select, and finally mark the editor dirty and send an event. The
 * sequence numbers of the items decide their order, not their place in the record's list. One
 * Weight object is shared by rows and pages, so a change of unit reaches them all.
 */
#include "pages/EntrySectionPart.h"

#include "core/AppActivator.h"
#include "editors/RecordEntryDialog.h"
#include "editors/RecordQueryHelper.h"
#include "model/AppConstants.h"
#include "model/EntryMeasureItem.h"
#include "model/EntryRecord.h"
#include "model/FlaggedLookupF.h"
#include "model/Weight.h"
#include "pages/EntityDetailsComposite.h"
#include "pages/EntitySectionComposite.h"
#include "pages/EntrySectionRows.h"
#include "platform/base/EventAdmin.h"
#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/forms/DetailsPart.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/forms/SectionPart.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/ColumnLabelProvider.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableColumnLayout.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/viewers/TableViewerColumn.h"
#include "platform/ui/wizards/WizardDialog.h"
#include "wizards/EntryItemWizard.h"
#include "wizards/LengthUnitConverter.h"

#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.EntrySectionPart");
    return logger;
}

// An unset preference is compared as empty text; only an exact match with UNIT_DEFAULT counts as
// metric.
bool metricText(const std::optional<QString> &text)
{
    return text.value_or(QString()) == QLatin1String(AppActivator::UNIT_DEFAULT);
}

// One text of a row per column.
class EntryColumnLabelProvider : public platform::ColumnLabelProvider
{
public:
    using Text = QString (EntrySectionRow::*)() const;
    // Takes a pointer to one of the row's text methods, so a single class serves all three
    // columns. An element that is not an EntrySectionRow gives an empty cell.
    explicit EntryColumnLabelProvider(Text text)
        : m_text(text)
    { }
    QString getText(const platform::ObjectPtr &element) const override
    {
        const auto row = std::dynamic_pointer_cast<EntrySectionRow>(element);
        return row ? (row.get()->*m_text)() : QString();
    }

private:
    Text m_text;
};

} // namespace

// Captures the holder by reference, so it must outlive this part. The working record is fetched
// once, here, and the part stays with that record.
EntrySectionPart::EntrySectionPart(
    RecordQueryHelper &holder, EntityDetailsPageBase::SharedListeners listeners)
    : EntrySectionPart(holder.getWorking(), [&holder] { holder.updateDirty(); }, listeners)
{ }

EntrySectionPart::EntrySectionPart(std::shared_ptr<EntryRecord> record,
    std::function<void()> updateDirty, EntityDetailsPageBase::SharedListeners listeners)
    : m_record(std::move(record))
    , m_updateDirty(std::move(updateDirty))
    , m_listeners(listeners)
{
    AppActivator *activator = AppActivator::getDefault();
    // Shared on purpose: weightUnitChanged only switches this object, and every row and page that
    // was given it follows. Without an activator the metric flag is false.
    m_weight = std::make_shared<Weight>(
        activator && metricText(activator->getFirstPreferenceText()), 0.0);
    m_lengthUnit = std::make_shared<LengthUnitConverter>(
        activator && metricText(activator->getSecondPreferenceText()));
    // The callback holds a bare this, so the subscription must end before the part does.
    if (activator)
        m_unitSubscription = activator->getEventAdmin().subscribe(
            QLatin1String(AppConstants::TOPIC_PREF_WEIGHT_UNIT),
            [this](const platform::Event &) { weightUnitChanged(); });
}

EntrySectionPart::~EntrySectionPart()
{
    // Goes first, so that no unit event can reach a part that is being taken down. The pages are
    // null if registerPages never ran.
    m_unitSubscription.reset();
    for (const auto &page : { m_sectionPage, m_detailsPage }) {
        if (page)
            page->dispose();
    }
}

std::shared_ptr<EntryMeasureItem> EntrySectionPart::itemOf(const platform::ObjectPtr &element) const
{
    const auto row = std::dynamic_pointer_cast<EntrySectionRow>(element);
    return row ? row->getItem() : nullptr;
}

// Entry point for edits made to an item elsewhere, such as on a details page: redraws just the
// rows of that item and marks the editor dirty. It does not renumber or send an event.
void EntrySectionPart::itemChanged(const std::shared_ptr<EntryMeasureItem> &item)
{
    for (const auto &row : m_rows) {
        if (row->getItem() == item && m_viewer)
            m_viewer->update(row);
    }
    if (m_updateDirty)
        m_updateDirty();
}

void EntrySectionPart::createMasterPart(platform::ManagedForm *managedForm, QWidget *parent)
{
    using platform::GridData;
    m_managedForm = managedForm;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    auto *section = toolkit.createSection(
        parent, platform::Section::DESCRIPTION | platform::Section::TITLE_BAR);
    section->setObjectName(QStringLiteral("entrySection"));
    section->setText(tr("Measure Items"));
    section->setDescription(tr("The measure items of the entry. Choose one to edit it."));
    QWidget *masterClient = toolkit.createComposite(section);
    auto *grid = new platform::GridLayout(masterClient, 2);
    grid->setMarginWidth(1);
    grid->setMarginHeight(1);

    QWidget *tableBox = toolkit.createComposite(masterClient);
    GridData boxData(GridData::FILL_HORIZONTAL);
    boxData.verticalAlignment = GridData::BEGINNING;
    boxData.widthHint = 100;
    boxData.heightHint = 400;
    boxData.horizontalIndent = 1;
    boxData.verticalIndent = 1;
    platform::setLayoutData(tableBox, boxData);
    auto *boxLayout = new QVBoxLayout(tableBox);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    m_viewer = new platform::TableViewer(tableBox);
    m_viewer->getTable()->setObjectName(QStringLiteral("entryTable"));
    boxLayout->addWidget(m_viewer->getControl());
    m_viewer->setHeaderVisible(true);
    m_viewer->setLinesVisible(false);
    auto *columns = new platform::TableColumnLayout(m_viewer);
    struct Column
    {
        QString title;
        int weight;
        EntryColumnLabelProvider::Text text;
    };
    const Column columnRows[] = {
        { tr("Item"), 40, &EntrySectionRow::getItemText },
        { tr("Member"), 35, &EntrySectionRow::getMemberText },
        { tr("Weight"), 25, &EntrySectionRow::getWeightText },
    };
    for (const Column &c : columnRows) {
        auto *column = new platform::TableViewerColumn(m_viewer);
        column->setText(c.title);
        column->setWidth(c.weight);
        column->setResizable(true);
        column->setMoveable(true);
        column->setLabelProvider(std::make_shared<EntryColumnLabelProvider>(c.text));
        columns->setColumnData(column, { c.weight, c.weight, true });
    }
    m_viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    m_viewer->setComparator(std::make_shared<EntryRowSorter>());

    // An entry without items gives no rows. Their order in m_rows does not matter, since the
    // comparator set above sorts what is shown.
    if (const auto items = m_record ? m_record->getMeasureItems() : nullptr) {
        for (const auto &item : *items)
            m_rows.push_back(EntrySectionRow::rowFor(item, m_weight));
    }

    const std::vector<std::optional<QString>> labels { tr("&Add..."), tr("&Remove"), tr("Move &Up"),
        tr("Move &Down"), tr("New &Kind...") };
    std::vector<QPushButton *> buttons;
    QWidget *box = platform::FormControlHelper::createButtonBox(masterClient, labels, buttons, true);
    platform::setLayoutData(box, GridData(GridData::VERTICAL_ALIGN_BEGINNING));
    // Labels, names and actions stand in the same order, and the loop ties them together by index.
    // updateButtons uses the same indexes through its constants, so they must change together.
    const char *names[BUTTON_COUNT]
        = { "addItemButton", "removeItemButton", "moveUpButton", "moveDownButton", "newKindButton" };
    const std::function<void()> actions[BUTTON_COUNT] = { [this] { addItem(); },
        [this] { removeItem(); }, [this] { moveItem(-1); }, [this] { moveItem(1); },
        [this] { newLookupRecord(); } };
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        m_buttons[i] = buttons[static_cast<std::size_t>(i)];
        m_buttons[i]->setObjectName(QLatin1String(names[i]));
        // Qt does not support exceptions leaving a slot, so a failure ends here, logged and shown
        // to the user. The action is copied into the handler because the array is gone once this
        // method returns.
        connect(m_buttons[i], &QPushButton::clicked, this, [this, action = actions[i]] {
            try {
                action();
            } catch (const std::exception &error) {
                LOG4CXX_ERROR(log(), "A measure item button failed: " << error.what());
                platform::DialogService::instance().openError(m_viewer ? m_viewer->getTable() : nullptr,
                    tr("Measure Items"), QString::fromUtf8(error.what()));
            }
        });
    }

    section->setClient(masterClient);
    m_sectionPart = std::make_shared<platform::SectionPart>(section);
    managedForm->addPart(m_sectionPart);
    // Passes the selection on to the managed form under the name of this section part, which is
    // how the details side learns which row to show. The part must therefore exist and be added
    // before this point.
    connect(m_viewer, &platform::StructuredViewer::selectionChanged, this, [this] {
        if (m_managedForm)
            m_managedForm->fireSelectionChanged(m_sectionPart.get(), m_viewer->getSelection());
        updateButtons();
    });
    // Reads m_rows at each call, so later code only changes m_rows and calls refresh.
    m_viewer->setInput(std::make_shared<platform::ListInput>(
        [this] { return platform::ElementList(m_rows.begin(), m_rows.end()); }));
    updateButtons();
}

// The row's class picks the page: a DetailedEntryRow opens the first, a CountedEntryRow the
// second. Both get this part to work with and the shared Weight; only the first needs the length
// unit.
void EntrySectionPart::registerPages(platform::DetailsPart *detailsPart)
{
    m_sectionPage = std::make_shared<EntitySectionComposite>(*this, m_weight, m_lengthUnit, m_listeners);
    m_detailsPage = std::make_shared<EntityDetailsComposite>(*this, m_weight, m_listeners);
    detailsPart->registerPage<DetailedEntryRow>(m_sectionPage);
    detailsPart->registerPage<CountedEntryRow>(m_detailsPage);
}

// Must run after each change of rows or selection. With three rows, the first can only move down,
// the last only up, and a single row not at all. Add is left as it is.
void EntrySectionPart::updateButtons()
{
    if (!m_viewer)
        return;
    const int count = m_viewer->getItemCount();
    const int index = m_viewer->getSelectionIndex();
    m_buttons[REMOVE]->setEnabled(index >= 0);
    m_buttons[MOVE_UP]->setEnabled(count >= 2 && index >= 1);
    m_buttons[MOVE_DOWN]->setEnabled(count >= 2 && index >= 0 && index < count - 1);
    m_buttons[NEW_LOOKUP]->setEnabled(true);
}

// Returns a sorted copy of the record's items. Those without a sequence come first, and ties keep
// their list order: sequences 3, none, 1 come out as none, 1, 3.
std::vector<std::shared_ptr<EntryMeasureItem>> EntrySectionPart::orderedItems() const
{
    std::vector<std::shared_ptr<EntryMeasureItem>> items;
    if (const auto list = m_record->getMeasureItems())
        items.assign(list->begin(), list->end());
    std::stable_sort(items.begin(), items.end(), [](const auto &a, const auto &b) {
        const auto sa = a->getSequence();
        const auto sb = b->getSequence();
        // Two missing sequences must compare as equal, which this does by giving false both ways;
        // otherwise the sort would lack a valid ordering.
        if (!sa || !sb)
            return !sa && sb;
        return *sa < *sb;
    });
    return items;
}

// Numbers the items from 1 in the order given and writes only where the number differs: 1, 3, 4
// becomes 1, 2, 3 with the first item untouched. Callers pass the full list in its new order.
void EntrySectionPart::renumber(const std::vector<std::shared_ptr<EntryMeasureItem>> &items) const
{
    int32_t sequence = 1;
    for (const auto &item : items) {
        if (item->getSequence() != sequence)
            item->setSequence(sequence);
        ++sequence;
    }
}

std::shared_ptr<EntrySectionRow> EntrySectionPart::selectedRow() const
{
    const platform::ElementList selected = m_viewer->getSelectedElements();
    return selected.empty() ? nullptr : std::dynamic_pointer_cast<EntrySectionRow>(selected.front());
}

// A null row clears the selection. The buttons are updated here too, because the row may stay
// selected while its index or the row count has changed.
void EntrySectionPart::select(const std::shared_ptr<EntrySectionRow> &row)
{
    if (row)
        m_viewer->setSelection(platform::ElementList { row }, true);
    else
        m_viewer->setSelection(platform::ElementList {});
    updateButtons();
}

void EntrySectionPart::addItem()
{
    EntryItemWizard wizard(m_record);
    platform::WizardDialog dialog(m_viewer ? m_viewer->getTable()->window() : nullptr, &wizard);
    if (dialog.open() != platform::Dialog::OK || !wizard.getResult())
        return;
    const std::shared_ptr<EntryMeasureItem> item = wizard.getResult();
    RecordList<EntryMeasureItem> list = m_record->getMeasureItems();
    if (!list) {
        list = std::make_shared<std::vector<std::shared_ptr<EntryMeasureItem>>>();
        m_record->setMeasureItems(list);
    }
    // Taken before push_back, so with three items the new one gets 4 and stands last.
    item->setSequence(static_cast<int32_t>(list->size()) + 1);
    list->push_back(item);
    const auto row = EntrySectionRow::rowFor(item, m_weight);
    // The row has to be in m_rows before the refresh, or select would find nothing to choose.
    m_rows.push_back(row);
    m_viewer->refresh();
    select(row);
    m_updateDirty();
    postEntryEvent(true);
}

void EntrySectionPart::removeItem()
{
    const std::shared_ptr<EntrySectionRow> row = selectedRow();
    if (!row)
        return;
    if (!platform::DialogService::instance().openConfirm(m_viewer->getTable(),
            tr("Remove Measure Item"), tr("Remove the chosen measure item with its pictures?")))
        return;
    // Read before the refresh, while the row is still in the table; it decides which row is
    // selected afterwards.
    const int index = m_viewer->getSelectionIndex();
    // Works on a sorted copy so that the remaining items close up in display order: without the
    // second of 1, 2, 3, the third becomes 2.
    std::vector<std::shared_ptr<EntryMeasureItem>> items = orderedItems();
    items.erase(std::remove(items.begin(), items.end(), row->getItem()), items.end());
    renumber(items);
    // No items is stored as no list, as addItem expects when it creates one. Otherwise the item is
    // taken out of the record's list, whose own order needs no care.
    if (items.empty()) {
        m_record->setMeasureItems(nullptr);
    } else {
        RecordList<EntryMeasureItem> list = m_record->getMeasureItems();
        list->erase(std::remove(list->begin(), list->end(), row->getItem()), list->end());
    }
    m_rows.erase(std::remove(m_rows.begin(), m_rows.end(), row), m_rows.end());
    m_viewer->refresh();
    const int count = m_viewer->getItemCount();
    // Chooses the row that moved into the gap, or the last one: removing index 2 of three rows
    // gives min(2, 1) = 1.
    select(count == 0 ? nullptr
                      : std::dynamic_pointer_cast<EntrySectionRow>(
                          m_viewer->getElementAt(std::min(index, count - 1))));
    m_updateDirty();
    postEntryEvent(true);
}

// Swaps the chosen item with its neighbour, by being -1 for up and 1 for down, and does nothing at
// the ends. Renumbering the whole copy, and not just exchanging two numbers, also repairs missing
// or repeated sequences.
void EntrySectionPart::moveItem(int by)
{
    const std::shared_ptr<EntrySectionRow> row = selectedRow();
    if (!row)
        return;
    const int index = m_viewer->getSelectionIndex();
    const int target = index + by;
    if (target < 0 || target >= m_viewer->getItemCount())
        return;
    std::vector<std::shared_ptr<EntryMeasureItem>> items = orderedItems();
    const auto neighbour = std::dynamic_pointer_cast<EntrySectionRow>(m_viewer->getElementAt(target));
    const auto at = std::find(items.begin(), items.end(), row->getItem());
    // The neighbour is taken from the table and looked up in the copy; if it is no
    // EntrySectionRow, the search is for null.
    const auto other = std::find(items.begin(), items.end(), neighbour ? neighbour->getItem() : nullptr);
    if (at == items.end() || other == items.end())
        return;
    // Only the copy is rearranged. The move reaches the record through the sequences that renumber
    // writes to the shared items.
    std::iter_swap(at, other);
    renumber(items);
    m_viewer->refresh();
    select(row);
    m_updateDirty();
    postEntryEvent(false);
}

// Does not touch the entry, so it neither marks it dirty nor sends an event. The refresh lets the
// rows read their texts again.
void EntrySectionPart::newLookupRecord()
{
    RecordEntryDialog dialog(m_viewer ? m_viewer->getTable()->window() : nullptr,
        std::type_index(typeid(FlaggedLookupF)));
    if (dialog.open() == platform::Dialog::OK && m_viewer)
        m_viewer->refresh();
}

// Tells listeners that the items of this entry changed. The flag is true when items were added or
// removed and false when they were only reordered.
void EntrySectionPart::postEntryEvent(bool replaced) const
{
    AppActivator *activator = AppActivator::getDefault();
    if (!activator)
        return;
    // The id is the last part of the topic: record 7 ends in "EntryRecord/7", and a record that
    // has no id yet in "EntryRecord/null".
    const QString id = m_record->getId() ? QString::number(*m_record->getId()) : QStringLiteral("null");
    QVariantHash properties;
    properties.insert(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND), QLatin1String(ITEMS_KIND));
    properties.insert(QLatin1String(AppConstants::PROPERTY_ITEMS_REPLACED), replaced);
    activator->getEventAdmin().sendEvent({ QLatin1String(AppConstants::TOPIC_ITEMS_PREFIX)
            + QStringLiteral("EntryRecord/") + id,
        properties });
}

// Reads the preference again and ignores what the event carries. The rows hold the same Weight, so
// switching it and refreshing the labels is enough.
void EntrySectionPart::weightUnitChanged()
{
    const AppActivator *activator = AppActivator::getDefault();
    m_weight->setMetric(activator && metricText(activator->getFirstPreferenceText()));
    if (m_viewer)
        m_viewer->refresh(true);
}

} // namespace quillmere
