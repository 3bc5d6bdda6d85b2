#pragma once

#include <QByteArray>
#include <QString>

namespace quillmere {

// Small file operations of the program. Each throws platform::Error with the
// path and the system's reason when it fails, after closing what it opened.
class FileStoreUtil
{
public:
    FileStoreUtil() = delete;

    // Copies the source file's bytes into the target, replacing its contents.
    static void copyFile(const QString &source, const QString &target);
    // Deletes the file; an empty path is an error, a file that is not there is not.
    static void deleteFile(const QString &path);
    // Writes the bytes as the file's whole contents.
    static void writeFile(const QByteArray &bytes, const QString &file);
};

} // namespace quillmere
