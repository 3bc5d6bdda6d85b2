#pragma once

namespace quillmere::platform {

// The common root of the label providers a viewer accepts: ILabelProvider
// (one text and image per element) or ITableLabelProvider (per column).
class IBaseLabelProvider
{
public:
    virtual ~IBaseLabelProvider() = default;
};

} // namespace quillmere::platform
