#pragma once

#include "workbench/NodeWorkbenchAdapter.h"

namespace quillmere {

// The adapter of the record and group nodes: each node class shows its own
// image (the year and the detail-profile groups share one), and a lookup
// group or member shows its number of records after its name.
class RecordNodeWorkbenchAdapter : public NodeWorkbenchAdapter
{
public:
    // The image key of the node's exact class; null for another class.
    static const char *imageKeyOf(const ModelNode &node);

protected:
    QIcon imageOf(const ModelNode &node) const override;
    QString labelFor(const ModelNode &node) const override;
};

} // namespace quillmere
