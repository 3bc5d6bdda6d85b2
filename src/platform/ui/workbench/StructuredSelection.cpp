#include "platform/ui/workbench/StructuredSelection.h"

namespace quillmere::platform {

StructuredSelection::StructuredSelection(ObjectPtr element)
{
    if (element)
        m_elements.push_back(std::move(element));
}

StructuredSelection::StructuredSelection(std::vector<ObjectPtr> elements)
    : m_elements(std::move(elements))
{ }

std::shared_ptr<const StructuredSelection> StructuredSelection::empty()
{
    static const auto instance = std::make_shared<const StructuredSelection>();
    return instance;
}

ObjectPtr StructuredSelection::getFirstElement() const
{
    return m_elements.empty() ? nullptr : m_elements.front();
}

bool StructuredSelection::equals(const StructuredSelection &other) const
{
    if (m_elements.size() != other.m_elements.size())
        return false;
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        if (!Object::equal(m_elements[i], other.m_elements[i]))
            return false;
    }
    return true;
}

} // namespace quillmere::platform
