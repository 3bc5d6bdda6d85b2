#pragma once

#include "workbench/ExactClassAdapterFactory.h"

namespace quillmere {

// The adapters of the detail-profile grouping and of category nodes, registered beside the
// activator's factory.
class SecondaryNodeAdapterFactory final : public ExactClassAdapterFactory
{
public:
    SecondaryNodeAdapterFactory();
};

} // namespace quillmere
