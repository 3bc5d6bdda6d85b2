/*
 * Builds the tree label of an entry from its first date and a name looked up in the composite
 * record index. The label is computed anew on every getLabel call, so it follows changes to the
 * record and the index.
 */
#include "model/EntryRecordNode.h"

namespace quillmere {

// Wraps the pattern in a shared string of this node's own and delegates to the constructor below.
EntryRecordNode::EntryRecordNode(const std::shared_ptr<ModelNode> &parent,
    std::shared_ptr<EntryRecord> record, QString dateFormat,
    std::weak_ptr<const RecordIdMap<CompositeRecord>> compositeRecords)
    : EntryRecordNode(parent, std::move(record),
        std::make_shared<const QString>(std::move(dateFormat)), std::move(compositeRecords))
{ }

EntryRecordNode::EntryRecordNode(const std::shared_ptr<ModelNode> &parent,
    std::shared_ptr<EntryRecord> record, std::shared_ptr<const QString> dateFormat,
    std::weak_ptr<const RecordIdMap<CompositeRecord>> compositeRecords)
    : RecordNode(parent, std::move(record))
    , m_dateFormat(std::move(dateFormat))
    , m_compositeRecords(std::move(compositeRecords))
{ }

QString EntryRecordNode::getLabel() const
{
    const EntryRecord &record = requireRecord();
    const auto &firstDate = record.getFirstDate();
    QString label = firstDate ? firstDate->toLocalTime().toString(*m_dateFormat) : QString();
    const auto &related = record.getRelatedRecord();
    // The locked pointer keeps the index alive until the label is built.
    const auto compositeRecords = m_compositeRecords.lock();
    if (!related || !related->getId() || !compositeRecords)
        return label;
    const auto found = compositeRecords->find(*related->getId());
    if (found == compositeRecords->end())
        return label;
    // The name comes from the index entry, not from the related record itself; an absent name
    // leaves the label ending in the separator.
    return label + QLatin1String(SEPARATOR) + found->second->getName().value_or(QString());
}

} // namespace quillmere
