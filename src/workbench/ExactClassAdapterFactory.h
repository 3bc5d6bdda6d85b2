#pragma once

#include "platform/base/AdapterFactory.h"

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace quillmere {

class NodeWorkbenchAdapter;
class RecordNodeWorkbenchAdapter;

// Hands the tree nodes their workbench adapter by exact class: each listed
// node class gets either the record adapter or the general one, so that a
// subclass of a listed class gets none. The two adapters are made once and
// shared by every request. Asked for any other adapter type, it has none.
class ExactClassAdapterFactory : public platform::AdapterFactory
{
public:
    enum class Adapter { Record, General };
    using Row = std::pair<std::type_index, Adapter>;

    platform::ObjectPtr getAdapter(
        const platform::Object *adaptable, std::type_index adapterType) const override;
    std::vector<std::type_index> getAdapterList() const override;

    const std::shared_ptr<RecordNodeWorkbenchAdapter> &getRecordAdapter() const
    {
        return m_recordAdapter;
    }
    const std::shared_ptr<NodeWorkbenchAdapter> &getGeneralAdapter() const
    {
        return m_generalAdapter;
    }

protected:
    // The node classes in the order they are tested.
    explicit ExactClassAdapterFactory(std::vector<Row> rows);

private:
    std::vector<Row> m_rows;
    std::shared_ptr<RecordNodeWorkbenchAdapter> m_recordAdapter;
    std::shared_ptr<NodeWorkbenchAdapter> m_generalAdapter;
};

} // namespace quillmere
