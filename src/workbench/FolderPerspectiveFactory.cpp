/*
 * Turns one set of ids into a page layout, and supplies the three sets that the perspectives use.
 * The sets share the bottom view and draw on the same four tree views, differing in which one is
 * shown and in their folder ids.
 */
#include "workbench/FolderPerspectiveFactory.h"

#include "model/AppConstants.h"
#include "platform/ui/workbench/PageLayout.h"

namespace quillmere {

namespace {

QString id(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

FolderPerspectiveFactory::FolderPerspectiveFactory(Ids ids)
    : m_ids(std::move(ids))
{ }

void FolderPerspectiveFactory::createInitialLayout(platform::PageLayout &layout)
{
    layout.setEditorAreaVisible(true);
    const QString editorArea = layout.getEditorArea();
    platform::FolderLayout &left
        = layout.createFolder(m_ids.leftFolder, platform::PageLayout::LEFT, LEFT_RATIO, editorArea);
    left.addView(m_ids.shownView);
    for (const QString &placeholder : m_ids.placeholders)
        left.addPlaceholder(placeholder);
    // Placed relative to the left folder, not the editor area, so the left folder has to be
    // created first.
    platform::FolderLayout &bottom = layout.createFolder(
        m_ids.bottomFolder, platform::PageLayout::BOTTOM, BOTTOM_RATIO, m_ids.leftFolder);
    bottom.addView(m_ids.bottomView);
}

FolderPerspectiveFactory::Ids FolderPerspectiveFactory::recordIds()
{
    // The values fill Ids by position: left folder, shown view, placeholders, bottom folder,
    // bottom view. Four of them are plain strings, so a swapped pair would still compile.
    return { id(AppConstants::FOLDER_LEFT_ID), id(AppConstants::VIEW_RECORD_TREE),
        { id(AppConstants::VIEW_YEAR_TREE), id(AppConstants::VIEW_GROUPED_A),
            id(AppConstants::VIEW_GROUPED_B) },
        id(AppConstants::FOLDER_BOTTOM_ID), id(AppConstants::VIEW_SELECTION_TRACKING) };
}

FolderPerspectiveFactory::Ids FolderPerspectiveFactory::yearIds()
{
    // The year tree trades places with the record tree, which becomes a placeholder here.
    return { id(AppConstants::FOLDER_YEARS_LEFT_ID), id(AppConstants::VIEW_YEAR_TREE),
        { id(AppConstants::VIEW_RECORD_TREE), id(AppConstants::VIEW_GROUPED_A),
            id(AppConstants::VIEW_GROUPED_B) },
        id(AppConstants::FOLDER_YEARS_BOTTOM_ID), id(AppConstants::VIEW_SELECTION_TRACKING) };
}

FolderPerspectiveFactory::Ids FolderPerspectiveFactory::groupIds()
{
    return { id(AppConstants::FOLDER_GROUPS_LEFT_ID), id(AppConstants::VIEW_GROUPED_A),
        { id(AppConstants::VIEW_GROUPED_B), id(AppConstants::VIEW_RECORD_TREE),
            id(AppConstants::VIEW_YEAR_TREE) },
        id(AppConstants::FOLDER_GROUPS_BOTTOM_ID), id(AppConstants::VIEW_SELECTION_TRACKING) };
}

} // namespace quillmere
