/*
 * Runs the backup and the maintenance handler against a real database with scripted dialog
 * answers. What a handler did is read from three places: the dialogs it showed, the files in the
 * target folder and the row counts per table. Answers have to be scripted before execute, because
 * the handler asks while it runs.
 */
#include "HandlerFixture.h"

#include "core/RecordDaoConstants.h"
#include "model/FlaggedLookupC.h"
#include "workbench/BackupDatabaseHandler.h"
#include "workbench/DatabaseTaskHandler.h"

#include <QDir>
#include <QFileInfo>

namespace quillmere::test {
namespace {

using Kind = platform::DialogServiceScripted::Kind;

class DatabaseTaskHandlersTest : public HandlerFixture
{
protected:
    // Gives bare file names without their folder. A folder that does not exist also gives an empty
    // list, so a test that expects no files has to create the folder first.
    QStringList filesIn(const QString &directory) const
    {
        return QDir(directory).entryList(QDir::Files);
    }
};

TEST_F(DatabaseTaskHandlersTest, CancellingTheFolderChoiceWritesNothing)
{
    const QString target = dataDir.filePath(QStringLiteral("copies"));
    ASSERT_TRUE(QDir().mkpath(target));
    // An empty optional plays the user who closes the folder dialog without choosing.
    dialogs->answerPath(std::nullopt);

    BackupDatabaseHandler().execute(eventSelecting(nullptr));

    EXPECT_EQ(dialogs->count(Kind::Directory), 1);
    EXPECT_EQ(dialogs->calls().size(), 1U);
    EXPECT_TRUE(filesIn(target).isEmpty());
}

TEST_F(DatabaseTaskHandlersTest, TheChosenFolderGetsANewCopyWithTheSameRows)
{
    FlaggedLookupC choice;
    choice.setName(QStringLiteral("it's kept"));
    // Committed before the backup, so that the row belongs to the stored data the copy is compared
    // with.
    RecordDaoConstants::get().FLAGGED_LOOKUP_C_DAO.insert(connection(), choice);
    connection().commit();
    const auto expected = rowCounts();

    // The second folder and the stored name both hold an apostrophe, which would end a quoted SQL
    // text early if it were passed on unescaped.
    for (const QString &folder : { QStringLiteral("copies"), QStringLiteral("Anne's copies") }) {
        SCOPED_TRACE(folder.toStdString());
        const QString target = dataDir.filePath(folder);
        ASSERT_TRUE(QDir().mkpath(target));
        dialogs->clear();
        dialogs->answerPath(target);

        BackupDatabaseHandler().execute(eventSelecting(nullptr));

        ASSERT_EQ(dialogs->count(Kind::Information), 1);
        const QStringList files = filesIn(target);
        ASSERT_EQ(files.size(), 1);
        ASSERT_TRUE(files.front().endsWith(QLatin1String(ResultRowReader::DATABASE_SUFFIX)));
        const QString file = QDir(target).filePath(files.front());
        // The reader is given the path without the database suffix, so the suffix is cut off the
        // file name first.
        ResultRowReader copy(file.chopped(qstrlen(ResultRowReader::DATABASE_SUFFIX)),
            { { QLatin1String(ResultRowReader::PROPERTY_USER), QStringLiteral("copy") } });
        EXPECT_EQ(rowCounts(copy), expected);
    }
    // The program's own database goes on working.
    EXPECT_EQ(rowCounts(), expected);
}

TEST_F(DatabaseTaskHandlersTest, AFailedBackupShowsTheError)
{
    // The folder is never created, which is what makes the backup fail.
    dialogs->answerPath(dataDir.filePath(QStringLiteral("no such folder")));

    BackupDatabaseHandler().execute(eventSelecting(nullptr));

    ASSERT_EQ(dialogs->count(Kind::Error), 1);
    EXPECT_EQ(dialogs->count(Kind::Information), 0);
    EXPECT_TRUE(dialogs->calls().back().message.contains(QStringLiteral("no such folder")));
}

TEST_F(DatabaseTaskHandlersTest, TheMaintenanceRunsOnlyWhenConfirmed)
{
    const auto before = rowCounts();
    dialogs->answer(false);
    DatabaseTaskHandler().execute(eventSelecting(nullptr));
    EXPECT_EQ(dialogs->calls().size(), 1U);

    // Forgets the declined question, so the counts below belong to the confirmed run alone.
    dialogs->clear();
    dialogs->answer(true);
    DatabaseTaskHandler().execute(eventSelecting(nullptr));
    EXPECT_EQ(dialogs->count(Kind::Information), 1);
    EXPECT_EQ(dialogs->count(Kind::Error), 0);
    EXPECT_EQ(rowCounts(), before);
}

} // namespace
} // namespace quillmere::test
