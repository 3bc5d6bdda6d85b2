/*
 * Looks up a key in a fixed table and asks the application's current style for the matching icon.
 * Nothing is cached here, so a call made after a style change uses the new style.
 */
#include "platform/ui/workbench/SharedImages.h"

#include <QApplication>
#include <QStyle>

#include <utility>

namespace quillmere::platform {

QIcon SharedImages::getImage(const QString &key)
{
    static const std::pair<const char *, QStyle::StandardPixmap> images[] = {
        { IMG_OBJ_FOLDER, QStyle::SP_DirIcon },
        { IMG_OBJ_ELEMENT, QStyle::SP_FileIcon },
        { IMG_OBJ_FILE, QStyle::SP_FileIcon },
        { IMG_OBJS_ERROR_TSK, QStyle::SP_MessageBoxCritical },
        { IMG_OBJS_WARN_TSK, QStyle::SP_MessageBoxWarning },
        { IMG_OBJS_INFO_TSK, QStyle::SP_MessageBoxInformation },
        { IMG_TOOL_DELETE, QStyle::SP_TrashIcon },
        { IMG_TOOL_NEW_WIZARD, QStyle::SP_FileDialogNewFolder },
    };
    // Stays in force when no table entry matches; IMG_OBJ_ELEMENT and IMG_OBJ_FILE map to this
    // same pixmap.
    QStyle::StandardPixmap chosen = QStyle::SP_FileIcon;
    for (const auto &[name, pixmap] : images) {
        if (key == QLatin1String(name)) {
            chosen = pixmap;
            break;
        }
    }
    return QApplication::style()->standardIcon(chosen);
}

} // namespace quillmere::platform
