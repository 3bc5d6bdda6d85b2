// Saves until it is killed, for the test that kills it at random moments.
//
//     save_crash_writer <database location>
//
// Each save, in one unit of work, adds the group numbered n (with its note and
// three members, each with a picture) and edits group n - 1: renames it and
// replaces one of its members. After each commit returns it prints n on a line of
// its own, so that the test knows which saves must be there.

#include "core/ConstantTextBuilder.h"
#include "core/GeneratedKeyStatement.h"
#include "core/RecordRegistry.h"
#include "core/ResultRowReader.h"
#include "core/UnitOfWork.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "persistence/NotedParentChangeDao.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>

#include <cstdio>
#include <iostream>

using namespace quillmere;

namespace {

// The picture data has a fixed size of 2000 + 500 bytes. From the second save of a run on, four
// members are written per save, three new ones and a replacement, which makes 10000 bytes of
// picture data.
std::shared_ptr<NamedLookupRecord> member(const QString &name)
{
    auto image = std::make_shared<ImageRecord>();
    image->setName(name);
    image->setImageData(QByteArray(2000, 'p'));
    image->setScaledImageData(QByteArray(500, 's'));
    image->setTimestamp(QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc()));
    auto record = std::make_shared<NamedLookupRecord>();
    record->setName(name);
    record->setImage(image);
    return record;
}

// Reads the first column, counted from 1, of the first row. Both a missing row and a NULL give 0:
// MAX(number) over an empty table yields one row holding NULL.
int32_t scalar(ResultRowReader &connection, const QString &sql)
{
    auto rows = connection.executeQuery(sql);
    return rows.next() ? rows.optInt(1).value_or(0) : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: save_crash_writer <database location>\n";
        return 2;
    }
    try {
        ResultRowReader connection(QString::fromLocal8Bit(argv[1]), {});
        GeneratedKeyStatement::prepareGeneratedKeyStatement(connection);
        // A database from an earlier run already has the table and is carried on with; only a new
        // one gets the schema and the one composite record that serves as parent of all groups.
        if (scalar(connection,
                QStringLiteral(
                    "SELECT COUNT(*) FROM sqlite_schema WHERE name = 'composite_record'"))
            == 0) {
            ConstantTextBuilder().createSchema(connection);
            connection.executeUpdate(QStringLiteral("INSERT INTO composite_record DEFAULT VALUES"));
            connection.commit();
        }
        const int32_t composite
            = scalar(connection, QStringLiteral("SELECT MIN(id) FROM composite_record"));
        const NotedParentChangeDao groups {};
        std::shared_ptr<NamedGroupRecord> previous;
        {
            // Finds where an earlier run stopped. If the highest number is 7, group 7 becomes
            // previous and the loop starts at 8. With no groups last is 0, nothing matches, and
            // the loop starts at 1.
            const int32_t last
                = scalar(connection, QStringLiteral("SELECT MAX(number) FROM named_group_record"));
            const RecordList<NamedGroupRecord> stored = groups.list(connection, composite);
            for (const auto &group : *stored) {
                if (group->getNumber() == last) {
                    // Only this group is filled, as it is the only one the next save edits, and
                    // that edit takes out its first member.
                    groups.fill(connection, *group);
                    previous = group;
                }
            }
        }
        connection.commit();
        for (int32_t n = previous ? *previous->getNumber() + 1 : 1;; ++n) {
            auto group = std::make_shared<NamedGroupRecord>();
            group->setParentId(composite);
            group->setNumber(n);
            group->setName(QStringLiteral("save %1").arg(n));
            auto note = std::make_shared<LookupItem>();
            note->setName(QStringLiteral("note %1").arg(n));
            group->setLookupItem(note);
            group->setLookupRecords(makeRecordList<NamedLookupRecord>());
            for (int i = 0; i < 3; ++i)
                group->getLookupRecords()->push_back(member(QStringLiteral("member %1").arg(i)));

            UnitOfWork unit(connection);
            groups.save(connection, nullptr, group);
            if (previous) {
                // The edit is made on a copy because save() needs the old state next to the new
                // one. Members 0, 1 and 2 become 1, 2 and the replacement, so the group still has
                // three.
                auto edited = previous->copy();
                edited->setName(QStringLiteral("edited %1").arg(*previous->getNumber()));
                edited->getLookupRecords()->erase(edited->getLookupRecords()->begin());
                edited->getLookupRecords()->push_back(member(QStringLiteral("replacement")));
                groups.save(connection, previous, edited);
            }
            unit.commit();
            std::printf("%d\n", n);
            // Output to a pipe is buffered, and a kill would lose the number of a save that is
            // already committed.
            std::fflush(stdout);
            previous = group;
        }
    } catch (const std::exception &e) {
        // Errors go to the error stream, so standard output carries nothing but numbers.
        std::cerr << e.what() << '\n';
        return 1;
    }
}
