#include "workbench/CategorySorter.h"

#include "model/CategoryNode.h"

namespace quillmere {

int CategorySorter::category(const platform::ObjectPtr &element) const
{
    const auto *node = dynamic_cast<const ModelNode *>(element.get());
    return node ? kindNumberOf(*node) : 0;
}

} // namespace quillmere
