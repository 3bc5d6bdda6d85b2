#pragma once

#include "model/IEntity.h"
#include "model/TextProfileRecord.h"

#include <QString>

#include <memory>
#include <optional>

namespace quillmere {

class ResultRowReader;

// The rows of `TextProfileRecord` records and their two owned parts (a lookup
// item and a picture, stored as the ids of their rows).
class RecordStoreDao
{
public:
    RecordStoreDao() = default;

    int deleteById(ResultRowReader &connection, const TextProfileRecord &record) const;
    // Deletes the row, then its lookup item and its picture.
    void deleteWithParts(ResultRowReader &connection, const TextProfileRecord &record) const;
    // Every row, or with a name those of that name; parts as stubs holding only their ids.
    RecordList<TextProfileRecord> findProfiles(
        ResultRowReader &connection, const std::optional<QString> &name) const;
    // The record of the id with both parts loaded; std::out_of_range when there is none.
    std::shared_ptr<TextProfileRecord> findById(
        ResultRowReader &connection, std::optional<int32_t> id) const;
    // Writes the difference between the stored and the edited state; parts
    // inserted here get their new ids on `edited`.
    void save(ResultRowReader &connection, const TextProfileRecord &stored,
        TextProfileRecord &edited) const;
    void insertProfile(ResultRowReader &connection, TextProfileRecord &record) const;
    int update(ResultRowReader &connection, const TextProfileRecord &record) const;

private:
    RecordList<TextProfileRecord> query(
        ResultRowReader &connection, const QString &condition, const QVariantList &params) const;
};

} // namespace quillmere
