#pragma once

#include "platform/ui/viewers/IStructuredContentProvider.h"

namespace quillmere {

// Shows the entries of an item list (ItemListA or ItemListB); any other input,
// or a list without entries, shows nothing.
class RecordItemsContentProvider : public platform::IStructuredContentProvider
{
public:
    platform::ElementList getElements(const platform::ObjectPtr &input) const override;
};

} // namespace quillmere
