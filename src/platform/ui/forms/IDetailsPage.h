#pragma once

#include "platform/ui/forms/IFormPart.h"
#include "platform/ui/forms/IPartSelectionListener.h"

class QWidget;

namespace quillmere::platform {

// A page that a DetailsPart shows for the selected element of one type. Its
// contents are made the first time it is shown; it then hears each selection
// of the master part while it is the page shown.
class IDetailsPage : public IFormPart, public IPartSelectionListener
{
public:
    virtual void createContents(QWidget *parent) = 0;
};

} // namespace quillmere::platform
