/*
 * Kills a separate writer process at random moments and checks that the database file it leaves
 * holds whole saves and nothing partial. The writer prints a number for each save, and the highest
 * number seen is the least that the file must contain. The same file is used for all the rounds,
 * so each run goes on from what the previous kill left.
 */
#include "core/ResultRowReader.h"
#include "core/TestDatabase.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

namespace quillmere {
namespace {

// Gives -1 both for no row and for NULL, so MAX over an empty table reads as -1 and not as a save
// number.
int32_t scalar(ResultRowReader &connection, const char *sql)
{
    auto rows = connection.executeQuery(QString::fromLatin1(sql));
    return rows.next() ? rows.optInt(1).value_or(-1) : -1;
}

// What the writer's saves leave, checked against the last save it reported.
void expectWholeSaves(const QString &location, int32_t reported)
{
    ResultRowReader connection(location, {});
    test::expectSound(connection);
    // A save adds a group with its note and three members with pictures, and
    // renames the group before it, replacing one of its members.
    EXPECT_EQ(scalar(connection,
                  "SELECT COUNT(*) FROM named_group_record g WHERE g.lookup_item_id IS NULL "
                  "OR (SELECT COUNT(*) FROM named_lookup_record m WHERE m.parent_id = g.id) != 3"),
        0);
    // A picture that no member refers to would be left over from a replaced member or from half a
    // save.
    EXPECT_EQ(scalar(connection,
                  "SELECT COUNT(*) FROM image_record WHERE id NOT IN "
                  "(SELECT image_id FROM named_lookup_record WHERE image_id IS NOT NULL)"),
        0);
    const int32_t last = scalar(connection, "SELECT MAX(number) FROM named_group_record");
    // The writer can be killed after a commit but before its report is read, so the file may be
    // ahead of the reports, never behind them.
    EXPECT_GE(last, reported);
    EXPECT_EQ(scalar(connection, "SELECT COUNT(*) FROM named_group_record"), last);
    // With 3 as the last number, the names must be "edited 1", "edited 2" and "save 3". The rename
    // of the previous group belongs to the same save as the new group, so one without the other
    // means a torn save.
    EXPECT_EQ(scalar(connection,
                  "SELECT COUNT(*) FROM named_group_record WHERE name = CASE WHEN number = "
                  "(SELECT MAX(number) FROM named_group_record) THEN 'save ' || number "
                  "ELSE 'edited ' || number END"),
        last);
}

TEST(SaveCrashTest, killedAtRandomMomentsDuringSavesTheFileHoldsEveryCommittedSaveWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString location = dir.filePath(QStringLiteral("crash"));
    const unsigned seed = std::random_device {}();
    // The seed appears in a failure message, so the same delays can be drawn again.
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(0, 40);

    int32_t reported = 0;
    for (int kill = 0; kill < 30; ++kill) {
        SCOPED_TRACE(::testing::Message() << "kill " << kill);
        QProcess writer;
        writer.start(QStringLiteral(SAVE_CRASH_WRITER), { location });
        ASSERT_TRUE(writer.waitForStarted());
        // The kill falls among saves: after the first save of this run.
        QByteArray output;
        // Ends as well when the writer exits early; the assertion below then shows its error
        // output.
        while (!output.contains('\n') && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(20'000);
            output += writer.readAllStandardOutput();
        }
        ASSERT_TRUE(output.contains('\n')) << writer.readAllStandardError().constData();
        QThread::msleep(static_cast<unsigned long>(delayMs(random)));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished());
        // Reports that were still in the pipe at the kill count too.
        output += writer.readAllStandardOutput();
        for (const QByteArray &line : output.split('\n')) {
            if (!line.isEmpty())
                reported = std::max(reported, line.toInt());
        }
        expectWholeSaves(location, reported);
        // The next round would write on to the same damaged file, so the first failure ends the
        // test.
        if (::testing::Test::HasFailure())
            return;
    }
}

} // namespace
} // namespace quillmere
