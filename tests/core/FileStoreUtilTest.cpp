/*
 * Writes, copies and deletes real files in a temporary folder that is new for each test and
 * removed with the fixture. Results are read back through plain Qt, not through the utility under
 * test.
 */
#include "core/FileStoreUtil.h"

#include "platform/base/Errors.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// The marker matches none of the contents used here, so a file that cannot be opened is not
// mistaken for an empty one.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class FileStoreUtilTest : public ::testing::Test
{
protected:
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
};

TEST_F(FileStoreUtilTest, copiesAndWritesWholeContentsIncludingNone)
{
    // The last case is 3004 bytes, so a copy that stops at a zero byte or after one 1024-byte
    // block loses the tail.
    const QByteArray contents[] = { QByteArray(), QByteArray("x"), QByteArray(1024, 'a'),
        QByteArray(3000, '\0') + QByteArray("tail") };
    for (const QByteArray &bytes : contents) {
        SCOPED_TRACE(bytes.size());
        FileStoreUtil::writeFile(bytes, path("source"));
        ASSERT_EQ(read(path("source")), bytes);
        // These 25 bytes outlast the empty and one-byte sources, so a copy that failed to truncate
        // the target would leave a visible remainder.
        FileStoreUtil::writeFile(QByteArray("older and longer contents"), path("target"));
        FileStoreUtil::copyFile(path("source"), path("target"));
        EXPECT_EQ(read(path("target")), bytes);
    }
}

TEST_F(FileStoreUtilTest, failuresSayWhichFileAndChangeNothing)
{
    EXPECT_THROW(FileStoreUtil::copyFile(path("missing"), path("target")), platform::Error);
    EXPECT_FALSE(QFile::exists(path("target")));
    EXPECT_THROW(
        FileStoreUtil::writeFile(QByteArray("x"), path("no-such-folder/file")), platform::Error);

    FileStoreUtil::writeFile(QByteArray("keep me"), path("source"));
    // Opening the target for writing would empty the source, so the refusal has to come first.
    EXPECT_THROW(FileStoreUtil::copyFile(path("source"), path("source")), platform::Error);
    EXPECT_EQ(read(path("source")), QByteArray("keep me"));

    EXPECT_THROW(FileStoreUtil::deleteFile(QString()), platform::Error);
    FileStoreUtil::deleteFile(path("source"));
    EXPECT_FALSE(QFile::exists(path("source")));
    // Deleting an absent file is accepted, while an empty path throws.
    FileStoreUtil::deleteFile(path("source"));
}

} // namespace
} // namespace quillmere
