/*
 * Shows the details of whatever record is selected in the window, as a tree made by a builder that
 * fits the record's class. A selection passes through showSelection() and showElement() to
 * toElementRef(), which turns the element into a record key and remembers it in m_currentElement;
 * showElementRef() then picks the builder and fills the viewer. Change events and format changes
 * show the remembered key again. Events are subscribed in the constructor, before the viewer
 * exists, so the methods they reach test m_viewer.
 */
#include "workbench/SelectionTrackingView.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/CategoryNode.h"
#include "model/CompositeRecord.h"
#include "model/DetailProfileRecord.h"
#include "model/EntryRecord.h"
#include "model/ItemListA.h"
#include "model/ItemListB.h"
#include "model/RecordKey.h"
#include "model/TextDetailsRecord.h"
#include "model/TextProfileRecord.h"
#include "platform/base/Adaptable.h"
#include "platform/base/AdapterManager.h"
#include "platform/base/Logger.h"
#include "platform/ui/viewers/BaseWorkbenchContentProvider.h"
#include "platform/ui/viewers/TreeViewer.h"
#include "platform/ui/viewers/WorkbenchLabelProvider.h"
#include "platform/ui/workbench/PartSite.h"
#include "platform/ui/workbench/SelectionService.h"
#include "platform/ui/workbench/StatusLine.h"
#include "platform/ui/workbench/StructuredSelection.h"
#include "platform/ui/workbench/WorkbenchWindow.h"
#include "workbench/DatedRecordTreeBuilder.h"
#include "workbench/DetailTreeBuilderA.h"
#include "workbench/DetailTreeBuilderB.h"
#include "workbench/DetailTreeBuilderC.h"
#include "workbench/DetailTreeBuilderD.h"
#include "workbench/DetailTreeBuilderF.h"
#include "workbench/GroupedRecordTreeBuilder.h"

#include <QLayout>
#include <QTreeView>
#include <QVBoxLayout>

#include <exception>
#include <typeinfo>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.SelectionTrackingView");
    return logger;
}

// A record class the view shows, the builder of its tree and how deep the
// tree opens.
struct Kind
{
    // Compared for equality with the type a record key reports, so a subclass of a listed record
    // class does not match.
    std::type_index recordType;
    // Kept beside the factory function so that showElementRef() can tell whether the present
    // builder is already of the right class.
    std::type_index builderType;
    std::function<std::unique_ptr<DetailTreeBuilder>(const RecordKey &)> makeBuilder;
    // Passed to expandToLevel() together with the root of the tree.
    int level;
};

// Turns two compile-time classes into run-time values: the type ids for comparing and a function
// that constructs the builder from a key. The function captures nothing, so the table can live as
// long as the program.
template<typename Record, typename Builder>
Kind kind(int level)
{
    return { typeid(Record), typeid(Builder),
        [](const RecordKey &ref) { return std::make_unique<Builder>(ref); }, level };
}

// In the order the view tests them.
const std::vector<Kind> &kinds()
{
    // Each record class appears once, so the first match is the only one. A new class also needs a
    // row in refreshes(), or its details will not follow changes.
    static const std::vector<Kind> table {
        kind<EntryRecord, DatedRecordTreeBuilder>(3),
        kind<CompositeRecord, GroupedRecordTreeBuilder>(3),
        kind<DetailProfileRecord, DetailTreeBuilderF>(3),
        kind<TextDetailsRecord, DetailTreeBuilderA>(2),
        kind<TextProfileRecord, DetailTreeBuilderB>(3),
        kind<ItemListA, DetailTreeBuilderC>(3),
        kind<ItemListB, DetailTreeBuilderD>(4),
    };
    return table;
}

// The change topic of each shown class, and how to read an event record's id.
struct Refresh
{
    std::type_index recordType;
    const char *topic;
    std::function<std::optional<int32_t>(const platform::ObjectPtr &)> idOf;
};

// The id is empty when the object is null, is not a Record, or has no id itself, so callers need a
// single test for all three.
template<typename Record>
Refresh refresh(const char *topic)
{
    return { typeid(Record), topic, [](const platform::ObjectPtr &object) {
                const auto record = std::dynamic_pointer_cast<const Record>(object);
                return record ? record->getId() : std::nullopt;
            } };
}

const std::vector<Refresh> &refreshes()
{
    static const std::vector<Refresh> table {
        refresh<CompositeRecord>(RecordRegistry::TOPIC_COMPOSITE_RECORD),
        refresh<EntryRecord>(RecordRegistry::TOPIC_ENTRY_RECORD),
        refresh<DetailProfileRecord>(RecordRegistry::TOPIC_DETAIL_PROFILE_RECORD),
        refresh<TextDetailsRecord>(RecordRegistry::TOPIC_TEXT_DETAILS_RECORD),
        refresh<TextProfileRecord>(RecordRegistry::TOPIC_TEXT_PROFILE_RECORD),
        refresh<ItemListA>(RecordRegistry::TOPIC_ITEM_LIST_A),
        refresh<ItemListB>(RecordRegistry::TOPIC_ITEM_LIST_B),
    };
    return table;
}

} // namespace

// The part that made the selection is ignored; only the selection itself decides what is shown.
void ViewSelectionListener::operator()(
    platform::WorkbenchPart *, const platform::SelectionPtr &selection) const
{
    m_view->handleSelection(selection);
}

// The kind was fixed when the topic was subscribed, so one handler class serves every row of
// refreshes().
void DetailRefreshEventHandler::operator()(const platform::Event &event) const
{
    m_view->handleEvent(m_kind, event);
}

SelectionTrackingView::SelectionTrackingView()
{
    AppActivator *activator = AppActivator::getDefault();
    if (!activator) {
        LOG4CXX_WARN(log(), "No activator: the details follow no changes");
        return;
    }
    platform::EventAdmin &events = activator->getEventAdmin();
    // One subscription for each row, with the row's record class stored in the handler, so that
    // handleEvent() knows the class without reading it from the event.
    for (const Refresh &entry : refreshes())
        m_registrations.push_back(events.subscribe(
            QLatin1String(entry.topic), DetailRefreshEventHandler(*this, entry.recordType)));
    // Weights and dates are written in the preferred unit and pattern: a
    // change of either shows the record again.
    for (const char *topic : { AppConstants::TOPIC_PREF_WEIGHT_UNIT, AppConstants::TOPIC_DATE_PATTERN })
        m_registrations.push_back(events.subscribe(QLatin1String(topic), [this](const platform::Event &) {
            guarded("Showing the details in the new format", [this] {
                if (!m_currentElement)
                    return;
                // The record's class has not changed, so showElementRef() would merely rebuild the
                // existing builder. Dropping it first forces a newly constructed one.
                m_builder.reset();
                showElementRef(m_currentElement);
            });
        }));
    // The shown record belongs to the database that was replaced.
    m_registrations.push_back(events.subscribe(QLatin1String(AppConstants::TOPIC_MODEL_RELOAD),
        [this](const platform::Event &) { guarded("Clearing the details", [this] { clear(); }); }));
}

SelectionTrackingView::~SelectionTrackingView()
{
    dispose();
}

void SelectionTrackingView::createPartControl(QWidget *parent)
{
    m_viewer = new platform::TreeViewer(parent, QAbstractItemView::ExtendedSelection);
    QTreeView *tree = m_viewer->getTree();
    tree->setObjectName(QStringLiteral("selectionTrackingTree"));
    tree->setFrameShape(QFrame::StyledPanel);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (!parent->layout())
        new QVBoxLayout(parent);
    parent->layout()->setContentsMargins(0, 0, 0, 0);
    parent->layout()->addWidget(tree);

    m_viewer->setLabelProvider(std::make_shared<platform::WorkbenchLabelProvider>());
    m_viewer->setContentProvider(std::make_shared<platform::BaseWorkbenchContentProvider>());
    // An event may have led to a builder before there was a viewer; its tree is shown now, until
    // the current selection is looked at below.
    if (m_builder)
        m_viewer->setInput(m_builder->getRoot());

    platform::SelectionService &selectionService
        = getSite()->getWorkbenchWindow()->getSelectionService();
    m_selectionRegistration = selectionService.addSelectionListener(ViewSelectionListener(*this));
    // The listener hears of later selections only, so the one already made is fetched once. No
    // selection empties the tree, and a selection that is not structured leaves the input as it
    // is.
    guarded("Showing the selection", [this, &selectionService] {
        const platform::SelectionPtr selection = selectionService.getSelection();
        if (!selection)
            m_viewer->setInput(nullptr);
        else if (const auto *structured
            = dynamic_cast<const platform::StructuredSelection *>(selection.get()))
            showSelection(*structured);
    });
}

// The handlers point back to this view, so their registrations must end before it is destroyed. A
// second call, as from the destructor, finds nothing left to end.
void SelectionTrackingView::dispose()
{
    m_registrations.clear();
    m_selectionRegistration = {};
}

// A null selection empties the tree, whereas an empty structured selection, or one of another
// kind, keeps the details on display.
void SelectionTrackingView::handleSelection(const platform::SelectionPtr &selection)
{
    guarded("Showing the selection", [this, &selection] {
        if (!selection) {
            if (m_viewer)
                m_viewer->setInput(nullptr);
            return;
        }
        if (const auto *structured
            = dynamic_cast<const platform::StructuredSelection *>(selection.get()))
            showSelection(*structured);
    });
}

void SelectionTrackingView::showSelection(const platform::StructuredSelection &selection)
{
    if (selection.size() == 0)
        return;
    // With several elements selected, the first one is shown.
    showElement(selection.getFirstElement());
}

// An element that yields no key empties the tree and also clears the remembered key, so later
// change events have nothing to refresh.
void SelectionTrackingView::showElement(const platform::ObjectPtr &element)
{
    showElementRef(toElementRef(element));
}

// Tries three ways in turn: the element is a key itself, it is adaptable and supplies one, or the
// global adapter manager supplies one. The manager is asked only about elements that are not
// adaptable.
std::shared_ptr<const RecordKey> SelectionTrackingView::toElementRef(
    const platform::ObjectPtr &element)
{
    std::shared_ptr<const RecordKey> ref = std::dynamic_pointer_cast<const RecordKey>(element);
    if (!ref && element) {
        if (const auto *adaptable = dynamic_cast<const platform::Adaptable *>(element.get()))
            ref = adaptable->getAdapter<RecordKey>();
        else
            ref = std::dynamic_pointer_cast<const RecordKey>(
                platform::AdapterManager::global().getAdapter(element.get(), typeid(RecordKey)));
    }
    // Stored even when null or of a class the view does not show, so it always reflects the last
    // element asked about rather than an earlier one.
    m_currentElement = ref;
    return ref;
}

// Fills the tree for a key without changing m_currentElement, which lets the refresh handlers pass
// that very member in. A null key, or one whose class is not in kinds(), empties the tree.
void SelectionTrackingView::showElementRef(const std::shared_ptr<const RecordKey> &ref)
{
    if (!ref) {
        if (m_viewer)
            m_viewer->setInput(nullptr);
        return;
    }
    for (const Kind &kind : kinds()) {
        if (ref->getType() != kind.recordType)
            continue;
        // The dynamic type of the builder is compared. Going from one EntryRecord to another
        // therefore rebuilds the same DatedRecordTreeBuilder, while going on to an ItemListA
        // replaces it with a DetailTreeBuilderC.
        if (m_builder && std::type_index(typeid(*m_builder)) == kind.builderType)
            m_builder->rebuild(*ref);
        else
            m_builder = kind.makeBuilder(*ref);
        if (m_viewer) {
            const auto root = m_builder->getRoot();
            // Needed after a rebuild too, because the viewer is told of the new content only
            // through its input. Expanding follows, as it works on the tree just set.
            m_viewer->setInput(root);
            m_viewer->expandToLevel(root, kind.level);
        }
        return;
    }
    if (m_viewer)
        m_viewer->setInput(nullptr);
}

// Shows the current record again when the event is about that same record. With a CompositeRecord
// of id 7 on display, an event for id 7 on its topic refreshes the tree, and one for id 8 does
// nothing.
void SelectionTrackingView::handleEvent(std::type_index kind, const platform::Event &event)
{
    guarded("Refreshing the details", [this, kind, &event] {
        if (!m_currentElement || m_currentElement->getType() != kind)
            return;
        for (const Refresh &entry : refreshes()) {
            if (entry.recordType != kind)
                continue;
            const auto record
                = event.properties.value(QLatin1String(RecordRegistry::PROPERTY_RECORD))
                      .value<platform::ObjectPtr>();
            const auto id = entry.idOf(record);
            // The id is tested for presence first, so an event whose record is missing, of another
            // class or without an id refreshes nothing.
            if (id && id == m_currentElement->getId())
                showElementRef(m_currentElement);
            return;
        }
    });
}

void SelectionTrackingView::clear()
{
    // Forgetting the key keeps later change and format events from bringing the old record back.
    m_currentElement.reset();
    if (m_viewer)
        m_viewer->setInput(nullptr);
}

// Keeps exceptions from reaching the event and selection senders. A standard exception is logged
// and its text is put into the translated message on the status line; anything else is only
// logged, as it carries no text. The site is tested because events can arrive before the view has
// one.
void SelectionTrackingView::guarded(const char *what, const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &error) {
        LOG4CXX_ERROR(log(), what << " failed: " << error.what());
        if (platform::StatusLine *statusLine = getSite() ? getSite()->getStatusLine() : nullptr)
            statusLine->setErrorMessage(AppConstants::translated(AppConstants::DETAIL_LOAD_FAILED)
                                            .arg(QString::fromUtf8(error.what())));
    } catch (...) {
        LOG4CXX_ERROR(log(), what << " failed");
    }
}

} // namespace quillmere
