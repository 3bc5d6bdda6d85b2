#pragma once

#include "platform/ui/viewers/LabelProvider.h"

namespace quillmere::platform {

// The label provider of one viewer column (set on a TableViewerColumn).
class ColumnLabelProvider : public LabelProvider
{
};

} // namespace quillmere::platform
