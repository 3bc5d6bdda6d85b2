#pragma once

#include "platform/base/Object.h"

#include <vector>

namespace quillmere {

// Two lists handed back together, such as the removed and the added records of
// a list dialog. Both start empty.
class TwoListHolder
{
public:
    std::vector<platform::ObjectPtr> &getFirst() { return m_first; }
    std::vector<platform::ObjectPtr> &getSecond() { return m_second; }
    const std::vector<platform::ObjectPtr> &getFirst() const { return m_first; }
    const std::vector<platform::ObjectPtr> &getSecond() const { return m_second; }

private:
    std::vector<platform::ObjectPtr> m_first;
    std::vector<platform::ObjectPtr> m_second;
};

} // namespace quillmere
