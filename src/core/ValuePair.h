#pragma once

#include "platform/base/Object.h"

namespace quillmere {

// Two objects kept together; the second may be replaced later.
class ValuePair
{
public:
    ValuePair(platform::ObjectPtr first, platform::ObjectPtr second)
        : m_first(std::move(first))
        , m_second(std::move(second))
    { }

    const platform::ObjectPtr &getFirst() const { return m_first; }
    const platform::ObjectPtr &getSecond() const { return m_second; }
    void setSecond(platform::ObjectPtr second) { m_second = std::move(second); }

private:
    platform::ObjectPtr m_first;
    platform::ObjectPtr m_second;
};

} // namespace quillmere
