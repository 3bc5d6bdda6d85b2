#pragma once

#include "editors/RecordEditContext.h"
#include "model/EntryRecordEditorInput.h"

#include <vector>

namespace quillmere {

class NamedGroupRecord;
class NamedLookupRecord;

// The record context of the entry editor: the entry as stored and the working
// copy that its pages change, and two lists its pages choose from, read afresh
// when the editor opens: the groups of the entry's related record, and per
// group its named lookups, in the same order.
//
// A measure item names one of the entry's own link records; every read or
// copied entry has its items point at its own link records, so that an edit
// of a link record through the working copy is seen by its items.
class RecordQueryHelper final : public RecordEditContext<EntryRecord, EntryRecordEditorInput>
{
public:
    // Loads the input's entry afresh; throws when it cannot (see RecordEditContext).
    explicit RecordQueryHelper(platform::FormEditor &editor);

    // Reads the entry and the related lists again.
    void load();
    void loadRelatedRecords();
    void commit() { accept(); }

    const std::shared_ptr<RecordRegistry> &getQueryContext() const { return registry(); }
    // Absent when the related record has no groups (or there is none).
    const RecordList<NamedGroupRecord> &getRelatedRecords() const { return m_relatedRecords; }
    // Present exactly when getRelatedRecords is.
    const std::shared_ptr<std::vector<RecordList<NamedLookupRecord>>> &getRelatedDetails() const
    {
        return m_relatedDetails;
    }

protected:
    RecordPtr read(ResultRowReader &connection, int32_t id) const override;
    void clearTransient(EntryRecord &record) const override;

private:
    RecordList<NamedGroupRecord> m_relatedRecords;
    std::shared_ptr<std::vector<RecordList<NamedLookupRecord>>> m_relatedDetails;
};

} // namespace quillmere
