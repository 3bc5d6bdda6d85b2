/*
 * Rotates a log file by renaming its numbered copies, from the highest number down to the file
 * itself. The first step that fails ends the rotation, and the renames made before it stay in
 * place.
 */
#include "platform/base/LogRotation.h"

#include <QFile>
#include <QFileInfo>

namespace quillmere::platform {

namespace {

QString numbered(const QString &file, int number)
{
    return file + QLatin1Char('.') + QString::number(number);
}

} // namespace

bool LogRotation::rotateIfLarger(
    const QString &file, qint64 maxBytes, int keptFiles, QString *error)
{
    const QFileInfo info(file);
    // A missing file, or one of exactly maxBytes, needs no rotation and counts as success.
    if (!info.isFile() || info.size() <= maxBytes)
        return true;
    const auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (keptFiles < 1) {
        if (!QFile::remove(file))
            return fail(QStringLiteral("cannot remove %1").arg(file));
        return true;
    }
    const QString oldest = numbered(file, keptFiles);
    if (QFileInfo::exists(oldest) && !QFile::remove(oldest))
        return fail(QStringLiteral("cannot remove %1").arg(oldest));
    // With keptFiles = 3, ".3" is already removed; ".2" becomes ".3", then ".1" becomes ".2".
    // Counting down frees each target name first, as QFile::rename does not overwrite.
    for (int number = keptFiles - 1; number >= 1; --number) {
        const QString from = numbered(file, number);
        if (QFileInfo::exists(from) && !QFile::rename(from, numbered(file, number + 1)))
            return fail(QStringLiteral("cannot rename %1").arg(from));
    }
    if (!QFile::rename(file, numbered(file, 1)))
        return fail(QStringLiteral("cannot rename %1").arg(file));
    return true;
}

} // namespace quillmere::platform
