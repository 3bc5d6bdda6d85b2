#pragma once

#include "model/CompositeRecord.h"
#include "model/EntryRecord.h"
#include "model/RecordMaps.h"
#include "model/RecordNode.h"

#include <QString>

namespace quillmere {

// The tree node of an EntryRecord, labelled with its first date and the name of
// the composite record it refers to. The node reads that name, when it builds
// its label, from the id index of composite records it is given, which must
// outlive it (the registry's index lives as long as the registry).
class EntryRecordNode final : public RecordNode<EntryRecord>
{
public:
    static constexpr const char *SEPARATOR = " - ";

    // `dateFormat` is a Qt date-time format pattern for the first date.
    EntryRecordNode(const std::shared_ptr<ModelNode> &parent, std::shared_ptr<EntryRecord> record,
        QString dateFormat, const RecordIdMap<CompositeRecord> &compositeRecords);

    // The formatted first date, the separator and the related record's name;
    // the date alone when the related record is absent or not in the index.
    QString getLabel() const override;

private:
    QString m_dateFormat;
    const RecordIdMap<CompositeRecord> *m_compositeRecords;
};

} // namespace quillmere
