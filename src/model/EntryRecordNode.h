#pragma once

#include "model/CompositeRecord.h"
#include "model/EntryRecord.h"
#include "model/RecordMaps.h"
#include "model/RecordNode.h"

#include <QString>

#include <memory>

namespace quillmere {

// The tree node of an EntryRecord, labelled with its first date and the name of
// the composite record it refers to. The node reads that name, when it builds
// its label, from the id index of composite records it is given. It keeps the
// index weakly: another database replaces the registry that owns it, and a
// node still shown then labels itself with the date alone. The registry's
// index is handed over as a pointer that shares the registry's ownership:
//     std::shared_ptr<const RecordIdMap<CompositeRecord>>(registry,
//     &registry->getCompositeRecordMap())
class EntryRecordNode final : public RecordNode<EntryRecord>
{
public:
    static constexpr const char *SEPARATOR = " - ";

    // `dateFormat` is a Qt date-time format pattern for the first date.
    EntryRecordNode(const std::shared_ptr<ModelNode> &parent, std::shared_ptr<EntryRecord> record,
        QString dateFormat, std::weak_ptr<const RecordIdMap<CompositeRecord>> compositeRecords);
    // The nodes of one view share their pattern, so that a new pattern
    // relabels them all without rebuilding the tree.
    EntryRecordNode(const std::shared_ptr<ModelNode> &parent, std::shared_ptr<EntryRecord> record,
        std::shared_ptr<const QString> dateFormat,
        std::weak_ptr<const RecordIdMap<CompositeRecord>> compositeRecords);

    // The formatted first date, the separator and the related record's name;
    // the date alone when the related record is absent or not in the index, or
    // the index is gone.
    QString getLabel() const override;

private:
    std::shared_ptr<const QString> m_dateFormat;
    std::weak_ptr<const RecordIdMap<CompositeRecord>> m_compositeRecords;
};

} // namespace quillmere
