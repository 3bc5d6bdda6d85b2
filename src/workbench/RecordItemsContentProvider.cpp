#include "workbench/RecordItemsContentProvider.h"

#include "model/ItemListA.h"
#include "model/ItemListB.h"

namespace quillmere {

namespace {

template<typename Entries>
platform::ElementList elementsOf(const Entries &entries)
{
    if (!entries)
        return {};
    return platform::ElementList(entries->begin(), entries->end());
}

} // namespace

platform::ElementList RecordItemsContentProvider::getElements(
    const platform::ObjectPtr &input) const
{
    if (const auto *list = dynamic_cast<const ItemListA *>(input.get()))
        return elementsOf(list->getEntries());
    if (const auto *list = dynamic_cast<const ItemListB *>(input.get()))
        return elementsOf(list->getEntries());
    return {};
}

} // namespace quillmere
