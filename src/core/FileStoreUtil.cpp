#include "core/FileStoreUtil.h"

#include "platform/base/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quillmere {

namespace {

constexpr qint64 COPY_BLOCK_SIZE = 1024;

[[noreturn]] void fail(const QString &what, const QFileDevice &file)
{
    throw platform::Error(
        QStringLiteral("%1 %2: %3").arg(what, file.fileName(), file.errorString()));
}

} // namespace

void FileStoreUtil::copyFile(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot read"), in);
    // Opening the target would empty the source.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        throw platform::Error(QStringLiteral("Cannot copy %1 onto itself").arg(source));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("Cannot write"), out);
    char block[COPY_BLOCK_SIZE];
    for (;;) {
        const qint64 read = in.read(block, COPY_BLOCK_SIZE);
        if (read < 0)
            fail(QStringLiteral("Cannot read"), in);
        if (read == 0)
            break;
        if (out.write(block, read) != read)
            fail(QStringLiteral("Cannot write"), out);
    }
    if (!out.flush())
        fail(QStringLiteral("Cannot write"), out);
}

void FileStoreUtil::deleteFile(const QString &path)
{
    if (path.isEmpty())
        throw platform::Error(QStringLiteral("No file to delete"));
    // Whether the file was there to delete does not matter to the callers.
    QFile::remove(path);
}

void FileStoreUtil::writeFile(const QByteArray &bytes, const QString &file)
{
    // Written beside the file and moved over it, so that a failed write keeps
    // the old contents.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        fail(QStringLiteral("Cannot write"), out);
    if (out.write(bytes) != bytes.size())
        fail(QStringLiteral("Cannot write"), out);
    if (!out.commit())
        fail(QStringLiteral("Cannot write"), out);
}

} // namespace quillmere
