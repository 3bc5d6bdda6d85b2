#include "workbench/ModelListViewB.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/CompositeRecord.h"
#include "model/EntryRecord.h"
#include "model/EntryRecordNode.h"
#include "model/NumberNode.h"
#include "workbench/DateSorter.h"
#include "workbench/DatedNodeAdapterFactory.h"
#include "workbench/DatedTreeSynchronizer.h"

namespace quillmere {

namespace {

std::optional<QString> preferredPattern()
{
    const AppActivator *activator = AppActivator::getDefault();
    return activator ? activator->getDatePattern() : std::nullopt;
}

} // namespace

ModelListViewB::ModelListViewB()
    : RecordTreeView(QLatin1String(TREE_NAME), std::make_shared<DatedNodeAdapterFactory>())
{ }

ModelListViewB::~ModelListViewB() = default;

std::shared_ptr<ModelNode> ModelListViewB::loadTree(std::shared_ptr<RecordRegistry> registry)
{
    if (m_synchronizer)
        m_synchronizer->load(std::move(registry));
    else
        m_synchronizer
            = std::make_unique<DatedTreeSynchronizer>(std::move(registry), preferredPattern());
    return m_synchronizer->getRoot();
}

std::shared_ptr<RecordRegistry> ModelListViewB::treeRegistry() const
{
    return m_synchronizer ? m_synchronizer->getRegistry() : nullptr;
}

std::shared_ptr<platform::ViewerComparator> ModelListViewB::createSorter() const
{
    return std::make_shared<DateSorter>();
}

QStringList ModelListViewB::changeTopics() const
{
    // The entries' labels show the names of their composite records.
    return { QLatin1String(RecordRegistry::TOPIC_ENTRY_RECORD),
        QLatin1String(RecordRegistry::TOPIC_COMPOSITE_RECORD) };
}

void ModelListViewB::applyChange(const QString &action, const platform::ObjectPtr &record)
{
    if (auto entry = std::dynamic_pointer_cast<EntryRecord>(record))
        m_synchronizer->onChange(action, entry, getViewer());
    else if (auto composite = std::dynamic_pointer_cast<CompositeRecord>(record))
        m_synchronizer->onRelatedChange(action, composite, getViewer());
}

void ModelListViewB::subscribeMore(
    platform::EventAdmin &events, std::vector<platform::EventSubscription> &subscriptions)
{
    subscriptions.push_back(events.subscribe(
        QLatin1String(AppConstants::TOPIC_DATE_PATTERN), [this](const platform::Event &event) {
            guarded("Applying a date pattern", [this, &event] {
                if (!getViewer())
                    return;
                const QVariant value = event.properties.value(
                    QLatin1String(AppConstants::PROPERTY_PREFERENCE_VALUE));
                m_synchronizer->onPatternChange(
                    value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt,
                    getViewer());
            });
        }));
}

bool ModelListViewB::showsInStatusLine(const ModelNode &node) const
{
    return dynamic_cast<const EntryRecordNode *>(&node) || dynamic_cast<const NumberNode *>(&node);
}

bool ModelListViewB::opens(const ModelNode &node) const
{
    return dynamic_cast<const EntryRecordNode *>(&node);
}

} // namespace quillmere
