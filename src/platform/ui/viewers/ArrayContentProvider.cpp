/*
 * Hands out a ListInput's elements; a null input fails the cast too and gives an empty list.
 */
#include "platform/ui/viewers/ArrayContentProvider.h"

#include "platform/ui/viewers/ListInput.h"

namespace quillmere::platform {

ElementList ArrayContentProvider::getElements(const ObjectPtr &input) const
{
    if (const auto *list = dynamic_cast<const ListInput *>(input.get()))
        return list->elements();
    return {};
}

} // namespace quillmere::platform
