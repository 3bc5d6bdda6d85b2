#pragma once

#include "platform/ui/workbench/FolderLayout.h"

#include <deque>

namespace quillmere::platform {

// The layout a perspective factory describes: folders of views placed around
// the editor area or around each other, each taking a share of its reference's
// space. The page turns it into docks.
class PageLayout
{
public:
    // Where a folder goes relative to its reference.
    static constexpr int LEFT = 1;
    static constexpr int RIGHT = 2;
    static constexpr int TOP = 3;
    static constexpr int BOTTOM = 4;

    static constexpr const char *ID_EDITOR_AREA = "quillmere.editorArea";

    struct Folder
    {
        QString id;
        int relationship;
        // The share of the reference's space that goes to the left or upper side.
        float ratio;
        QString referenceId;
        FolderLayout layout;
    };

    QString getEditorArea() const { return QString::fromLatin1(ID_EDITOR_AREA); }
    void setEditorAreaVisible(bool visible) { m_editorAreaVisible = visible; }
    bool isEditorAreaVisible() const { return m_editorAreaVisible; }

    // A new folder; the reference is the editor area or an earlier folder. The
    // returned folder stays valid while the layout lives.
    FolderLayout &createFolder(
        const QString &folderId, int relationship, float ratio, const QString &referenceId);
    // A folder of one view whose id is the view's.
    void addView(const QString &viewId, int relationship, float ratio, const QString &referenceId);
    void addNewWizardShortcut(const QString &wizardId) { m_newWizardShortcuts.append(wizardId); }

    const std::deque<Folder> &getFolders() const { return m_folders; }
    const QStringList &getNewWizardShortcuts() const { return m_newWizardShortcuts; }
    // The folder that shows or holds a place for the view, or null.
    const Folder *folderOf(const QString &viewId) const;

private:
    bool m_editorAreaVisible = true;
    // Folders are handed out by reference, so they must not move when more are added.
    std::deque<Folder> m_folders;
    QStringList m_newWizardShortcuts;
};

} // namespace quillmere::platform
