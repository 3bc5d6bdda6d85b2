#pragma once

#include "platform/base/Object.h"

namespace quillmere {

// An object with a flag beside it, both fixed when made.
class FlaggedValue
{
public:
    FlaggedValue(bool flag, platform::ObjectPtr value)
        : m_flag(flag)
        , m_value(std::move(value))
    { }

    bool getFlag() const { return m_flag; }
    const platform::ObjectPtr &getValue() const { return m_value; }

private:
    bool m_flag;
    platform::ObjectPtr m_value;
};

} // namespace quillmere
