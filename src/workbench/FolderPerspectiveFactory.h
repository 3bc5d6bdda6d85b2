#pragma once

#include "platform/ui/workbench/IPerspectiveFactory.h"

#include <QString>
#include <QStringList>

namespace quillmere {

// The layout shared by the program's perspectives: left of the editor area a
// folder with one view shown and places kept for three more, and below it a
// folder with one view. Each perspective gives its own folder and view ids.
class FolderPerspectiveFactory : public platform::IPerspectiveFactory
{
public:
    struct Ids
    {
        QString leftFolder;
        QString shownView;
        // The views that, when opened, go into the left folder.
        QStringList placeholders;
        QString bottomFolder;
        QString bottomView;
    };

    static constexpr float LEFT_RATIO = 0.2F;
    static constexpr float BOTTOM_RATIO = 0.6F;

    explicit FolderPerspectiveFactory(Ids ids);

    void createInitialLayout(platform::PageLayout &layout) override;

    // The layouts of the program's three perspectives, each with the view of
    // its name in front.
    static Ids recordIds();
    static Ids yearIds();
    static Ids groupIds();

private:
    Ids m_ids;
};

} // namespace quillmere
