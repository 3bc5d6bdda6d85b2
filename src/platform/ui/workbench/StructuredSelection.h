#pragma once

#include "platform/base/Object.h"
#include "platform/ui/workbench/ISelection.h"

#include <memory>
#include <vector>

namespace quillmere::platform {

// A selection of elements, in the order the viewer gives them. Callers test for
// it with a dynamic cast; any other selection kind is "not structured".
class StructuredSelection : public ISelection
{
public:
    StructuredSelection() = default;
    explicit StructuredSelection(ObjectPtr element);
    explicit StructuredSelection(std::vector<ObjectPtr> elements);

    static std::shared_ptr<const StructuredSelection> empty();

    bool isEmpty() const override { return m_elements.empty(); }
    int size() const { return static_cast<int>(m_elements.size()); }
    // The first element, or null when the selection is empty.
    ObjectPtr getFirstElement() const;
    const std::vector<ObjectPtr> &toList() const { return m_elements; }

    // Same elements in the same order, compared with Object::equals.
    bool equals(const StructuredSelection &other) const;

private:
    std::vector<ObjectPtr> m_elements;
};

} // namespace quillmere::platform
