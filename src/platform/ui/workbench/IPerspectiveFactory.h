#pragma once

namespace quillmere::platform {

class PageLayout;

// Lays out a perspective; called when the perspective is first shown and on reset.
class IPerspectiveFactory
{
public:
    virtual ~IPerspectiveFactory() = default;
    virtual void createInitialLayout(PageLayout &layout) = 0;
};

} // namespace quillmere::platform
