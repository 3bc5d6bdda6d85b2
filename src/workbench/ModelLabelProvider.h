#pragma once

#include "platform/ui/viewers/LabelProvider.h"

namespace quillmere {

// Labels record objects in the lists, tables and combos of the editors,
// dialogs and wizard pages: each of the program's named record classes shows
// its name (a record link the name of its linked record, a dated measure its
// value), and the main record, picture, note, link and measure classes their
// own image. Any other element shows its text form and the workbench's
// element image.
class ModelLabelProvider : public platform::LabelProvider
{
public:
    QString getText(const platform::ObjectPtr &element) const override;
    QIcon getImage(const platform::ObjectPtr &element) const override;

    // How many record classes it knows.
    static int knownClassCount();
};

} // namespace quillmere
