#pragma once

#include "platform/base/Object.h"

#include <cstdint>
#include <optional>
#include <typeindex>

namespace quillmere {

// Names one record by its class and id. Record tree nodes hand one out as their
// adapter, so that a view can dispatch on the class of the selected record
// without knowing the node kinds. Compares by identity, like any plain object.
class RecordKey : public platform::Object
{
public:
    RecordKey(std::type_index recordType, std::optional<int32_t> id)
        : m_recordType(recordType)
        , m_id(id)
    { }

    std::type_index getType() const { return m_recordType; }
    std::optional<int32_t> getId() const { return m_id; }

private:
    std::type_index m_recordType;
    std::optional<int32_t> m_id;
};

} // namespace quillmere
