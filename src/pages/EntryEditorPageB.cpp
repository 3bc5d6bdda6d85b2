/*
 * Shows three child lists of one entry record as tables that share one code path, switched by the
 * List value. A button click goes through addItem, removeItem or moveItem into the working record,
 * then into the table, the dirty callback and an items event. The viewer sorts the rows, so the
 * code takes their order from the viewer and numbers the positions by it. Adding and removing
 * replace the record's list and the viewer's input, while moving changes positions only. The
 * controls exist only after createFormContent, which is why code that can run earlier checks the
 * viewer first.
 */
#include "pages/EntryEditorPageB.h"

#include "core/AppActivator.h"
#include "editors/RecordQueryHelper.h"
#include "model/AppConstants.h"
#include "model/DatedMeasureRecord.h"
#include "model/EntryCodedSpanItem.h"
#include "model/EntryDatedLinkItem.h"
#include "model/EntryRecord.h"
#include "model/PositionedRecord.h"
#include "model/SimpleLookupB.h"
#include "pages/ItemPositionSorter.h"
#include "pages/LinkedItemRow.h"
#include "platform/base/Decimal.h"
#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/TableWrapData.h"
#include "platform/ui/forms/TableWrapLayout.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/ColumnLabelProvider.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableColumnLayout.h"
#include "platform/ui/viewers/TableViewerColumn.h"
#include "platform/ui/wizards/WizardDialog.h"
#include "wizards/LinkWizard.h"
#include "wizards/TimedItemWizard.h"
#include "wizards/ValueWizard.h"

#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.EntryEditorPageB");
    return logger;
}

using Text = std::function<QString(const platform::ObjectPtr &)>;

// Lets a column be described by a plain function instead of a class of its own. A null element
// gives an empty text here, so the column functions are not called with a null pointer.
class TextColumnLabelProvider : public platform::ColumnLabelProvider
{
public:
    explicit TextColumnLabelProvider(Text text)
        : m_text(std::move(text))
    { }
    QString getText(const platform::ObjectPtr &element) const override
    {
        return element ? m_text(element) : QString();
    }

private:
    Text m_text;
};

// One table column as createList describes it. The width goes to the column itself; the weight and
// the minimum width go to the column layout. The weights of each table add up to 100, as in 40,
// 20, 20, 10 and 10 for the timed items.
struct Column
{
    QString title;
    int width;
    int weight;
    int minimumWidth;
    Text text;
};

// Gives null both for a null element and for one that is no PositionedRecord, so callers need a
// single check.
PositionedRecord *positioned(const platform::ObjectPtr &element)
{
    return dynamic_cast<PositionedRecord *>(element.get());
}

QString dateText(const std::optional<QDateTime> &date)
{
    if (!date)
        return AppConstants::translated(AppConstants::EMPTY_DATE);
    return AppActivator::getDefault()->getDateTimeFormat().format(*date);
}

// A null list and an empty one both come out as no elements. The result is a copy of the pointers:
// adding to it or erasing from it leaves the record alone until setItems is called, but the items
// themselves are shared.
template<typename Item>
platform::ElementList elementsOf(const RecordList<Item> &list)
{
    platform::ElementList elements;
    if (list)
        elements.assign(list->begin(), list->end());
    return elements;
}

// The way back from elementsOf. No elements give a null list, not an empty one, so an entry that
// had no list and gets one item added and removed again ends with null as before. An element of
// another type is left out.
template<typename Item>
RecordList<Item> listOf(const platform::ElementList &elements)
{
    if (elements.empty())
        return nullptr;
    auto list = std::make_shared<std::vector<std::shared_ptr<Item>>>();
    list->reserve(std::max<std::size_t>(elements.size(), 10));
    for (const auto &element : elements) {
        if (auto item = std::dynamic_pointer_cast<Item>(element))
            list->push_back(std::move(item));
    }
    return list;
}

// False without an activator, and for any preference text other than UNIT_DEFAULT; a preference
// that is not set is compared as an empty text.
bool metricNow()
{
    const AppActivator *activator = AppActivator::getDefault();
    return activator
        && activator->getFirstPreferenceText().value_or(QString())
        == QLatin1String(AppActivator::UNIT_DEFAULT);
}

} // namespace

// The holder is captured by reference for the dirty callback, so it must outlive this page.
EntryEditorPageB::EntryEditorPageB(platform::FormEditor *editor, RecordQueryHelper &holder)
    : EntryEditorPageB(editor, holder.getWorking(), [&holder] { holder.updateDirty(); })
{ }

EntryEditorPageB::EntryEditorPageB(platform::FormEditor *editor,
    std::shared_ptr<EntryRecord> record, std::function<void()> updateDirty)
    : AppFormPageBase(editor, QString::fromLatin1(PAGE_ID), tr("Child Lists"))
    , m_record(std::move(record))
    , m_updateDirty(std::move(updateDirty))
    , m_metric(metricNow())
{
    // The preference can change before the table is built or after it is gone, hence the check of
    // the viewer. If the table is not there yet, m_metric is still brought up to date and the
    // cells use it once they are drawn.
    if (AppActivator *activator = AppActivator::getDefault())
        m_unitSubscription = activator->getEventAdmin().subscribe(
            QLatin1String(AppConstants::TOPIC_PREF_WEIGHT_UNIT), [this](const platform::Event &) {
                m_metric = metricNow();
                if (m_lists[WEIGHED].viewer)
                    m_lists[WEIGHED].viewer->refresh(true);
            });
}

EntryEditorPageB::~EntryEditorPageB() = default;

void EntryEditorPageB::dispose()
{
    // The subscription goes first, so that no preference event reaches the callback while the base
    // class takes the page down.
    m_unitSubscription.reset();
    AppFormPageBase::dispose();
}

// The same kind is used for every event of a list. WEIGHED is the default case, here as in items,
// setItems and runWizard, so a new List value would be treated as weighed items until it gets its
// own case in each of them.
const char *EntryEditorPageB::kindOf(List list)
{
    switch (list) {
    case TIMED:
        return "codedSpanItems";
    case LINKED:
        return "datedLinkItems";
    default:
        return "valueItems";
    }
}

// The timed items get the full width of the single column; the linked and weighed items share the
// row below it in two columns of equal width.
void EntryEditorPageB::createFormContent(platform::ManagedForm *managedForm)
{
    platform::ScrolledForm *form = managedForm->getForm();
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    toolkit.decorateFormHeading(form);
    form->setText(tr("Entry: Child Lists"));
    auto *columns = new platform::ColumnLayout(form->getBody(), 1, 1);
    columns->setMargins(10, 10, 10, 10);
    columns->setColumnSpacing(10, 10);
    createList(managedForm, form->getBody(), TIMED);
    QWidget *pair = toolkit.createComposite(form->getBody());
    auto *pairLayout = new platform::TableWrapLayout(pair, 2);
    pairLayout->setMakeColumnsEqualWidth(true);
    createList(managedForm, pair, LINKED);
    createList(managedForm, pair, WEIGHED);
}

// Builds one list from the outside in: section, table, columns, buttons, then the signals and the
// first filling. The titles, descriptions and object names are arrays indexed by the List value,
// so their order must match the enum.
void EntryEditorPageB::createList(platform::ManagedForm *managedForm, QWidget *parent, List list)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    const QString titles[LIST_COUNT] = { tr("Timed Items"), tr("Linked Items"), tr("Weighed Items") };
    const QString descriptions[LIST_COUNT] = { tr("The spans of time of the entry."),
        tr("The records the entry is linked with, by date."),
        tr("The values weighed or counted for the entry.") };
    const char *names[LIST_COUNT] = { "timed", "linked", "weighed" };

    platform::LayoutData sectionData;
    // Only the two lists in the pair lie in a TableWrapLayout and take its layout data. The timed
    // section lies in the form's ColumnLayout and keeps the default data.
    if (list != TIMED)
        sectionData = platform::TableWrapData(platform::TableWrapData::FILL_GRAB);
    platform::Section *section = toolkit.createSection(
        parent, platform::Section::TITLE_BAR | platform::Section::DESCRIPTION, sectionData);
    section->setObjectName(QLatin1String(names[list]) + QStringLiteral("Section"));
    section->setText(titles[list]);
    section->setDescription(descriptions[list]);
    QWidget *client = toolkit.createComposite(section);
    section->setClient(client);
    auto *grid = new platform::GridLayout(client, 2);
    grid->setMarginWidth(1);
    grid->setMarginHeight(1);
    grid->setMarginBottom(1);

    QWidget *tableBox = toolkit.createComposite(client);
    GridData boxData(GridData::FILL_HORIZONTAL);
    boxData.verticalAlignment = GridData::BEGINNING;
    boxData.widthHint = list == TIMED ? 370 : 200;
    boxData.heightHint = 200;
    boxData.horizontalIndent = 1;
    boxData.verticalIndent = 1;
    platform::setLayoutData(tableBox, boxData);
    auto *boxLayout = new QVBoxLayout(tableBox);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    auto *viewer = new platform::TableViewer(tableBox);
    viewer->getTable()->setObjectName(QLatin1String(names[list]) + QStringLiteral("Table"));
    boxLayout->addWidget(viewer->getControl());
    viewer->setHeaderVisible(true);
    viewer->setLinesVisible(true);

    std::vector<Column> columns;
    if (list == WEIGHED) {
        columns = {
            { tr("Value"), 140, 25, 140,
                [this](const platform::ObjectPtr &e) {
                    const auto item = std::dynamic_pointer_cast<DatedMeasureRecord>(e);
                    if (!item || !item->getValue())
                        return QString();
                    const double value = *item->getValue();
                    // The unit is read through the page at each call, not fixed when the column is
                    // made, so changing m_metric and refreshing the viewer is enough to show the
                    // other unit.
                    if (m_metric)
                        return QString::number(value) + QLatin1Char(' ')
                            + AppConstants::translated(AppConstants::UNIT_METRIC);
                    // Shown converted to the other scale, as a whole number.
                    const platform::Decimal converted = platform::Decimal::fromDouble(value)
                                                            .subtract(platform::Decimal(32))
                                                            .multiply(platform::Decimal(5))
                                                            .divide(platform::Decimal(9), 10);
                    return converted.setScale(0).toPlainString() + QLatin1Char(' ')
                        + AppConstants::translated(AppConstants::UNIT_IMPERIAL);
                } },
            { tr("Kind"), 50, 15, 60,
                [](const platform::ObjectPtr &e) {
                    const auto item = std::dynamic_pointer_cast<DatedMeasureRecord>(e);
                    // Whatever is not 'W' is labelled as a count.
                    return AppConstants::translated(item && item->getSmallNumber() == 'W'
                            ? AppConstants::VALUE_KIND_WEIGHT
                            : AppConstants::VALUE_KIND_COUNT);
                } },
            { tr("Date"), 200, 60, 200,
                [](const platform::ObjectPtr &e) {
                    const auto item = std::dynamic_pointer_cast<DatedMeasureRecord>(e);
                    return item ? dateText(item->getDate()) : QString();
                } },
        };
    } else if (list == LINKED) {
        columns = {
            { tr("Name"), 240, 75, 240,
                [](const platform::ObjectPtr &e) {
                    return LinkedItemRow(AppActivator::getDefault()->getDateTimeFormat(),
                        std::dynamic_pointer_cast<EntryDatedLinkItem>(e))
                        .getLinkedName();
                } },
            { tr("Date"), 120, 25, 120,
                [](const platform::ObjectPtr &e) {
                    return LinkedItemRow(AppActivator::getDefault()->getDateTimeFormat(),
                        std::dynamic_pointer_cast<EntryDatedLinkItem>(e))
                        .getDateText();
                } },
        };
    } else {
        // Captured by value in the columns below, since their functions are called long after this
        // method has returned.
        const auto span = [](const platform::ObjectPtr &e) {
            return std::dynamic_pointer_cast<EntryCodedSpanItem>(e);
        };
        columns = {
            { tr("Timed Items"), 240, 40, 200,
                [span](const platform::ObjectPtr &e) {
                    const auto item = span(e);
                    const auto linked = item ? item->getLinkedRecord() : nullptr;
                    return linked ? linked->getName().value_or(QString()) : QString();
                } },
            { tr("From"), 120, 20, 120,
                [span](const platform::ObjectPtr &e) {
                    return span(e) ? dateText(span(e)->getFirstDate()) : QString();
                } },
            { tr("To"), 120, 20, 120,
                [span](const platform::ObjectPtr &e) {
                    return span(e) ? dateText(span(e)->getSecondDate()) : QString();
                } },
            { tr("Size"), 120, 10, 50,
                [span](const platform::ObjectPtr &e) {
                    const auto item = span(e);
                    // A missing item or code becomes the null character, which matches none of the
                    // letters and so leaves the cell empty. A code of 'N', for example, falls past
                    // the first test and shows as Medium.
                    const QChar code = item && item->getCode() ? *item->getCode() : QChar();
                    if (code == u'T')
                        return tr("Large");
                    if (code == u'N')
                        return tr("Medium");
                    if (code == u'M')
                        return tr("Small");
                    return QString();
                } },
            { tr("Text"), 120, 10, 50,
                [span](const platform::ObjectPtr &e) {
                    return span(e) ? span(e)->getText().value_or(QString()) : QString();
                } },
        };
    }
    auto *layout = new platform::TableColumnLayout(viewer);
    for (const Column &c : columns) {
        auto *column = new platform::TableViewerColumn(viewer);
        column->setText(c.title);
        column->setWidth(c.width);
        column->setResizable(true);
        column->setMoveable(true);
        // The provider takes its own copy of the function, so the local column descriptions may go
        // away at the end of this method.
        column->setLabelProvider(std::make_shared<TextColumnLabelProvider>(c.text));
        layout->setColumnData(column, { c.weight, c.minimumWidth, true });
    }
    viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    // From here on a row number is a place in the sorted table and not an index into the record's
    // list. The methods below therefore fetch elements from the viewer by row and find them in the
    // record by pointer.
    viewer->setComparator(std::make_shared<ItemPositionSorter>());

    const std::vector<std::optional<QString>> labels { tr("&Add..."), tr("&Remove"), tr("Move &Up"),
        tr("Move &Down") };
    std::vector<QPushButton *> buttons;
    QWidget *box = platform::FormControlHelper::createButtonBox(client, labels, buttons, true);
    platform::setLayoutData(box, GridData(GridData::VERTICAL_ALIGN_BEGINNING));
    // The labels above and these names follow the order of the Button enum, because the loop below
    // uses one index for the label, the name, the stored pointer and the action.
    const char *buttonNames[BUTTON_COUNT] = { "AddButton", "RemoveButton", "UpButton", "DownButton" };
    ListControls &controls = m_lists[list];
    controls.section = section;
    controls.viewer = viewer;
    for (int b = 0; b < BUTTON_COUNT; ++b) {
        controls.buttons[b] = buttons[static_cast<std::size_t>(b)];
        controls.buttons[b]->setObjectName(QLatin1String(names[list]) + QLatin1String(buttonNames[b]));
        connect(controls.buttons[b], &QPushButton::clicked, this, [this, list, b] {
            // Exceptions are caught here because Qt does not support throwing out of a slot. The
            // error is logged and shown, and the page stays open. Steps that were already done
            // before the exception are not undone.
            try {
                switch (b) {
                case ADD:
                    addItem(list);
                    break;
                case REMOVE:
                    removeItem(list);
                    break;
                default:
                    // Both move buttons end up here: MOVE_UP passes -1 and MOVE_DOWN passes 1.
                    moveItem(list, b == MOVE_UP ? -1 : 1);
                }
            } catch (const std::exception &error) {
                LOG4CXX_ERROR(log(), "A child-list button failed: " << error.what());
                platform::DialogService::instance().openError(
                    getViewer(list)->getTable(), tr("Child Lists"), QString::fromUtf8(error.what()));
            }
        });
    }
    connect(viewer, &platform::StructuredViewer::selectionChanged, this,
        [this, list] { updateButtons(list); });
    // The input is a copy of the elements as they are now. Later changes to the record's list do
    // not reach the table by themselves, which is what refill is for.
    viewer->setInput(platform::ListInput::ofElements(items(list)));
    if (viewer->getItemCount() > 0)
        selectShown(list, viewer->getElementAt(0));
    // Called directly as well, since an empty list selects no row and so may report no selection
    // that would set the buttons.
    updateButtons(list);
}

platform::ElementList EntryEditorPageB::items(List list) const
{
    switch (list) {
    case TIMED:
        return elementsOf(m_record->getCodedSpanItems());
    case LINKED:
        return elementsOf(m_record->getDatedLinkItems());
    default:
        return elementsOf(m_record->getValueItems());
    }
}

// Replaces the whole list in the record. The items are the same objects as before, so positions
// set on them earlier are kept.
void EntryEditorPageB::setItems(List list, const platform::ElementList &elements)
{
    switch (list) {
    case TIMED:
        m_record->setCodedSpanItems(listOf<EntryCodedSpanItem>(elements));
        break;
    case LINKED:
        m_record->setDatedLinkItems(listOf<EntryDatedLinkItem>(elements));
        break;
    default:
        m_record->setValueItems(listOf<DatedMeasureRecord>(elements));
    }
}

// Needed after each setItems, because the viewer still holds the copy of the elements from before.
void EntryEditorPageB::refill(List list)
{
    platform::TableViewer *viewer = m_lists[list].viewer;
    viewer->setInput(platform::ListInput::ofElements(items(list)));
}

// Selects and scrolls to the row that shows the element. If no row shows it, the selection stays
// as it is.
void EntryEditorPageB::selectShown(List list, const platform::ObjectPtr &element)
{
    // By identity: items not stored yet have no id and are all equal by it.
    platform::TableViewer *viewer = m_lists[list].viewer;
    for (int row = 0; row < viewer->getItemCount(); ++row) {
        if (viewer->getElementAt(row) == element) {
            viewer->getTable()->selectRow(row);
            viewer->getTable()->scrollTo(viewer->getTable()->model()->index(row, 0));
            return;
        }
    }
}

// Sets the buttons from the row count and the selected row. With three rows, row 0 allows Remove
// and Move Down, row 1 allows all, and row 2 allows Remove and Move Up. With no selection (-1),
// all three are off. Add is not touched, as it needs no selection.
void EntryEditorPageB::updateButtons(List list)
{
    const ListControls &controls = m_lists[list];
    if (!controls.viewer)
        return;
    const int count = controls.viewer->getItemCount();
    const int index = controls.viewer->getSelectionIndex();
    controls.buttons[REMOVE]->setEnabled(count > 0 && index >= 0);
    controls.buttons[MOVE_UP]->setEnabled(count >= 2 && index >= 1);
    controls.buttons[MOVE_DOWN]->setEnabled(count >= 2 && index >= 0 && index < count - 1);
}

// Runs the wizard that belongs to the list and gives the new item, or null when the dialog is not
// closed with OK. Nothing is put into the record's list here; that is left to addItem.
platform::ObjectPtr EntryEditorPageB::runWizard(List list)
{
    QWidget *shell = m_lists[list].viewer->getTable()->window();
    // The wizards have different types, so the opening is a generic function. Its return type is
    // spelled out because the null and the wizard's result must both become an ObjectPtr. The
    // result is taken before the wizard on the caller's stack is destroyed.
    const auto open = [shell](auto &wizard) -> platform::ObjectPtr {
        platform::WizardDialog dialog(shell, &wizard);
        if (dialog.open() != platform::Dialog::OK)
            return nullptr;
        return wizard.getResult();
    };
    switch (list) {
    case TIMED: {
        TimedItemWizard wizard(m_record);
        return open(wizard);
    }
    case LINKED: {
        LinkWizard wizard(m_record);
        return open(wizard);
    }
    default: {
        ValueWizard wizard(m_record);
        return open(wizard);
    }
    }
}

void EntryEditorPageB::addItem(List list)
{
    const platform::ObjectPtr item = runWizard(list);
    // Null after a cancelled wizard, in which case nothing is changed and no event is sent.
    PositionedRecord *record = positioned(item);
    if (!record)
        return;
    platform::TableViewer *viewer = m_lists[list].viewer;
    // Positions run from 1 to n, so a table of three rows gives the new item 4 and it sorts to the
    // end. This must come before refill, where the viewer sorts the rows.
    record->setPosition(viewer->getItemCount() + 1);
    platform::ElementList elements = items(list);
    elements.push_back(item);
    setItems(list, elements);
    refill(list);
    // The new row can be found only after refill has put the item into the table.
    selectShown(list, item);
    viewer->getTable()->setFocus();
    updateButtons(list);
    m_updateDirty();
    // Sent last, so that whoever reads the record on the event finds the list already changed.
    publishItemsChanged(list, true);
}

void EntryEditorPageB::removeItem(List list)
{
    platform::TableViewer *viewer = m_lists[list].viewer;
    const int index = viewer->getSelectionIndex();
    if (index < 0)
        return;
    // Kept as a shared pointer: the row index loses its meaning once the table is filled again,
    // and the item is still needed to find it in the record's list.
    const platform::ObjectPtr chosen = viewer->getElementAt(index);
    if (!platform::DialogService::instance().openConfirm(viewer->getTable(), tr("Remove Item"),
            tr("Remove the chosen item from the list?")))
        return;
    // By identity, in the order shown, then 1..n again.
    platform::ElementList shown;
    for (int i = 0; i < viewer->getItemCount(); ++i) {
        if (i != index)
            shown.push_back(viewer->getElementAt(i));
    }
    // Closes the gap that the removed item leaves. With A, B, C, D at 1 to 4 and B removed, A
    // keeps 1, C goes from 3 to 2 and D from 4 to 3. Items whose position is already right are not
    // written to.
    int32_t position = 1;
    for (const auto &element : shown) {
        if (PositionedRecord *record = positioned(element); record && record->getPosition() != position)
            record->setPosition(position);
        ++position;
    }
    platform::ElementList elements = items(list);
    // Erases from the list as the record orders it, which need not be the order shown. The
    // comparison is by pointer, so another item with equal content stays.
    elements.erase(std::remove(elements.begin(), elements.end(), chosen), elements.end());
    setItems(list, elements);
    refill(list);
    if (viewer->getItemCount() > 0)
        selectShown(list, viewer->getElementAt(0));
    viewer->getTable()->setFocus();
    updateButtons(list);
    m_updateDirty();
    publishItemsChanged(list, true);
}

// Moves the selected item by one row, with -1 for up and 1 for down. A target outside the table is
// ignored, so a call at either end of the list does nothing, whatever the buttons allow.
void EntryEditorPageB::moveItem(List list, int by)
{
    platform::TableViewer *viewer = m_lists[list].viewer;
    const int index = viewer->getSelectionIndex();
    const int target = index + by;
    if (index < 0 || target < 0 || target >= viewer->getItemCount())
        return;
    const platform::ObjectPtr chosen = viewer->getElementAt(index);
    platform::ElementList shown;
    for (int i = 0; i < viewer->getItemCount(); ++i)
        shown.push_back(viewer->getElementAt(i));
    // Swaps the two in the copied order and then numbers it anew. With A, B, C and C moved up, the
    // order becomes A, C, B: A keeps 1, C gets 2 and B gets 3.
    std::swap(shown[static_cast<std::size_t>(index)], shown[static_cast<std::size_t>(target)]);
    int32_t position = 1;
    for (const auto &element : shown) {
        if (PositionedRecord *record = positioned(element); record && record->getPosition() != position)
            record->setPosition(position);
        ++position;
    }
    // The list holds the same items as before and only their positions differ, so there is no
    // setItems and no refill; the refresh puts the rows in their new order. For the same reason
    // the event below says that the items were not replaced.
    viewer->refresh(false);
    // The item now lies in another row, so it is looked up again to keep it selected and let the
    // user press the same button repeatedly.
    selectShown(list, chosen);
    viewer->getTable()->setFocus();
    updateButtons(list);
    m_updateDirty();
    publishItemsChanged(list, false);
}

// The topic ends in the record's id, so an entry with id 12 sends to "EntryRecord/12" after the
// prefix, and one without an id sends to "EntryRecord/null". The properties carry the list's kind
// and whether its items were replaced or only reordered. Without an activator nothing is sent.
void EntryEditorPageB::publishItemsChanged(List list, bool replaced) const
{
    AppActivator *activator = AppActivator::getDefault();
    if (!activator)
        return;
    const QString id = m_record->getId() ? QString::number(*m_record->getId()) : QStringLiteral("null");
    QVariantHash properties;
    properties.insert(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND), QLatin1String(kindOf(list)));
    properties.insert(QLatin1String(AppConstants::PROPERTY_ITEMS_REPLACED), replaced);
    activator->getEventAdmin().sendEvent(
        { QLatin1String(AppConstants::TOPIC_ITEMS_PREFIX) + QStringLiteral("EntryRecord/") + id,
            properties });
}

void EntryEditorPageB::setFocus()
{
    AppFormPageBase::setFocus();
    // The page may get the focus before its content is built, and then there is no table to pass
    // it on to.
    if (m_lists[TIMED].viewer)
        m_lists[TIMED].viewer->getTable()->setFocus();
}

} // namespace quillmere
