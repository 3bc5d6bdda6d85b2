#pragma once

#include "model/RecordKey.h"
#include "workbench/DetailTreeBuilder.h"
#include "workbench/DetailTreeWriter.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace quillmere {

class AppActivator;
class RecordRegistry;
class ResultRowReader;

namespace detail {
// The started activator; IllegalStateError without one.
AppActivator &detailActivator();
std::shared_ptr<ResultRowReader> detailConnection(AppActivator &activator);
std::shared_ptr<const RecordRegistry> detailRegistry(AppActivator &activator);
void logRecordNotFound(const char *recordClass, int32_t id);
} // namespace detail

// The frame every detail tree builder shares: load the record by the ref's id
// on the shared connection, then lay its nodes out below a new root. The new
// tree replaces the shown one only once it is complete.
template<typename Record>
class RecordDetailTreeBuilder : public DetailTreeBuilder
{
public:
    std::shared_ptr<CategoryNode> getRoot() const final { return m_root; }

    void rebuild(const RecordKey &ref) final
    {
        AppActivator &activator = detail::detailActivator();
        const DetailTreeWriter writer(activator);
        auto root = DetailTreeWriter::root();
        if (const auto id = ref.getId()) {
            const auto connection = detail::detailConnection(activator);
            const auto registry = detail::detailRegistry(activator);
            std::shared_ptr<Record> record;
            try {
                record = load(*connection, *registry, *id);
            } catch (const std::out_of_range &) {
                // Deleted since it was selected: the root alone says so.
                detail::logRecordNotFound(typeid(Record).name(), *id);
            }
            if (record)
                layOut(writer, root, *record);
        }
        m_root = std::move(root);
    }

protected:
    // std::out_of_range when no record has the id.
    virtual std::shared_ptr<Record> load(
        ResultRowReader &connection, const RecordRegistry &registry, int32_t id) const = 0;
    virtual void layOut(const DetailTreeWriter &writer, const DetailTreeWriter::Node &root,
        const Record &record) const = 0;

private:
    std::shared_ptr<CategoryNode> m_root;
};

} // namespace quillmere
