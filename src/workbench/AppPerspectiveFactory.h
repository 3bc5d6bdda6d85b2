#pragma once

#include "workbench/FolderPerspectiveFactory.h"

namespace quillmere {

// The program's first perspective: the record tree in front, the details of
// the selection below it, and the new-entry wizard as its shortcut.
class AppPerspectiveFactory : public FolderPerspectiveFactory
{
public:
    AppPerspectiveFactory();

    void createInitialLayout(platform::PageLayout &layout) override;
};

} // namespace quillmere
