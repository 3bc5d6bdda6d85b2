#pragma once

#include "workbench/ExactClassAdapterFactory.h"

namespace quillmere {

// The adapters of every node class of the record views. The activator registers it for ModelNode
// while the program runs.
class NodeAdapterFactory final : public ExactClassAdapterFactory
{
public:
    NodeAdapterFactory();
};

} // namespace quillmere
