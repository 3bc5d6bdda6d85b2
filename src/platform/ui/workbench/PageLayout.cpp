/*
 * Collects the folders a perspective asks for, in the order they are created, and finds the folder
 * that mentions a given view.
 */
#include "platform/ui/workbench/PageLayout.h"

namespace quillmere::platform {

FolderLayout &PageLayout::createFolder(
    const QString &folderId, int relationship, float ratio, const QString &referenceId)
{
    m_folders.push_back(Folder { folderId, relationship, ratio, referenceId, {} });
    return m_folders.back().layout;
}

void PageLayout::addView(
    const QString &viewId, int relationship, float ratio, const QString &referenceId)
{
    // Reusing the view id as the folder id lets a later folder name this view as its reference.
    createFolder(viewId, relationship, ratio, referenceId).addView(viewId);
}

const PageLayout::Folder *PageLayout::folderOf(const QString &viewId) const
{
    // Placeholders count too; the earliest folder wins.
    for (const Folder &folder : m_folders) {
        if (folder.layout.getViews().contains(viewId)
            || folder.layout.getPlaceholders().contains(viewId))
            return &folder;
    }
    return nullptr;
}

} // namespace quillmere::platform
