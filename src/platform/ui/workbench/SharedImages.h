#pragma once

#include <QIcon>
#include <QString>

namespace quillmere::platform {

// The workbench's standard images (folder, element, file, task markers, tool
// images), taken from the current style so that they match the desktop. An
// unknown key gives the element image.
class SharedImages
{
public:
    SharedImages() = delete;

    static constexpr const char *IMG_OBJ_FOLDER = "IMG_OBJ_FOLDER";
    static constexpr const char *IMG_OBJ_ELEMENT = "IMG_OBJ_ELEMENT";
    static constexpr const char *IMG_OBJ_FILE = "IMG_OBJ_FILE";
    static constexpr const char *IMG_OBJS_ERROR_TSK = "IMG_OBJS_ERROR_TSK";
    static constexpr const char *IMG_OBJS_WARN_TSK = "IMG_OBJS_WARN_TSK";
    static constexpr const char *IMG_OBJS_INFO_TSK = "IMG_OBJS_INFO_TSK";
    static constexpr const char *IMG_TOOL_DELETE = "IMG_TOOL_DELETE";
    static constexpr const char *IMG_TOOL_NEW_WIZARD = "IMG_TOOL_NEW_WIZARD";

    static QIcon getImage(const QString &key);
};

} // namespace quillmere::platform
