#pragma once

#include "workbench/ExactClassAdapterFactory.h"

namespace quillmere {

// The adapters that the year view registers while it is open: its entry and year nodes, and the
// nodes of the record tree view.
class DatedNodeAdapterFactory final : public ExactClassAdapterFactory
{
public:
    DatedNodeAdapterFactory();
};

} // namespace quillmere
