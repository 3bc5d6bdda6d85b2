#pragma once

#include "workbench/ExactClassAdapterFactory.h"

namespace quillmere {

// The adapters that the record tree view registers while it is open: its text details and text
// profile nodes and its categories.
class ViewNodeAdapterFactory final : public ExactClassAdapterFactory
{
public:
    ViewNodeAdapterFactory();
};

} // namespace quillmere
