#pragma once

#include "platform/ui/forms/HyperlinkEvent.h"

namespace quillmere::platform {

// A hyperlink listener that does nothing; subclasses override what they need.
class HyperlinkAdapter
{
public:
    virtual ~HyperlinkAdapter() = default;

    virtual void linkEntered(const HyperlinkEvent &event) { (void)event; }
    virtual void linkExited(const HyperlinkEvent &event) { (void)event; }
    virtual void linkActivated(const HyperlinkEvent &event) { (void)event; }
};

} // namespace quillmere::platform
