/*
 * Builds the built-in lookup rows in memory and inserts them into a database. The constructor
 * generates the lists as rows of text, with keys as decimal strings; populate then turns each row
 * into bound values and runs one INSERT per row. The keys in the group, member and other lists
 * have to fit together, because member rows name their group by key. Populate neither begins nor
 * commits a transaction, so whether rows inserted before a failure remain depends on the caller.
 */
#include "core/StringPairTable.h"

#include "core/ResultRowReader.h"
#include "core/SchemaVersionUpgrade.h"

#include <stdexcept>

namespace quillmere {

namespace {

// The keys of every built-in row come from one list of 276 ids.
constexpr int KEY_COUNT = 276;
// A member row whose key is outside the key list.
constexpr int EXTRA_MEMBER_KEY = 1001;

QString key(int position)
{
    return QString::number(position);
}

// Numbers rows from 1 and puts the same number into key and label: with a count of 18 and "List A
// entry %1", the rows run from {"1", "List A entry 1"} to {"18", "List A entry 18"}. A count of 0
// gives no rows.
StringPairTable::Rows pairRows(int count, const QString &label)
{
    StringPairTable::Rows rows;
    for (int n = 1; n <= count; ++n)
        rows.append({ key(n), label.arg(n) });
    return rows;
}

StringPairTable::Rows singleRows(int count, const QString &label)
{
    StringPairTable::Rows rows;
    for (int n = 1; n <= count; ++n)
        rows.append({ label.arg(n) });
    return rows;
}

// Deals one long member list out to the groups in consecutive runs. The run lengths add up to 271,
// and the list holds exactly as many: 272 keys less the 136th and the 35th, with the 132nd
// replaced, plus the 35th at the end. Changing a run or the list means keeping these totals equal,
// as the index into the list is not checked.
StringPairTable::Rows groupRows()
{
    // Groups, by their key-list position, and the length of each group's run of members.
    const std::pair<int, int> groups[]
        = { { 1, 45 }, { 2, 6 }, { 3, 34 }, { 4, 13 }, { 20, 8 }, { 74, 19 }, { 80, 22 },
              { 110, 26 }, { 236, 50 }, { 45, 13 }, { 21, 9 }, { 24, 10 }, { 64, 16 } };
    // Members in key-list order from the first 272 keys, without the 132nd and the
    // 136th, with the 35th moved to the end and an extra key in the 132nd's place.
    QList<int> members;
    for (int n = 1; n <= 272; ++n) {
        if (n == 132)
            members.append(EXTRA_MEMBER_KEY);
        else if (n != 136 && n != 35)
            members.append(n);
    }
    members.append(35);

    StringPairTable::Rows rows;
    // Carries on across groups instead of starting again for each one. Group 1 takes 45 members,
    // the keys 1 to 34 and 36 to 46, so group 2 starts at 47 and takes 6, up to 52. The last
    // group, 64, gets 258 to 272 and then 35.
    int next = 0;
    for (const auto &[group, run] : groups)
        for (int i = 0; i < run; ++i, ++next)
            rows.append({ key(group), key(members[next]),
                QStringLiteral("Group %1 member %2").arg(group).arg(members[next]) });
    return rows;
}

const QStringList &row(const StringPairTable::Rows &rows, qsizetype index, qsizetype width)
{
    // The check on the width protects the callers' r[0], r[1] and r[2], which index the row
    // without looking at its size.
    const QStringList &r = rows.at(index);
    if (r.size() < width)
        throw std::out_of_range("built-in row shorter than its table");
    return r;
}

// Keys are kept as text in the rows but bound as integers. Text that is not a whole number throws
// instead of quietly becoming key 0.
int keyValue(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw std::invalid_argument("built-in key is not an id");
    return value;
}

} // namespace

StringPairTable::StringPairTable()
    : pairRowsA(pairRows(18, QStringLiteral("List A entry %1")))
    , pairRowsB(pairRows(10, QStringLiteral("List C entry %1")))
    , singleRowsA(singleRows(11, QStringLiteral("Simple list A entry %1")))
    , pairRowsC(pairRows(14, QStringLiteral("List D entry %1")))
    , singleRowsB(singleRows(11, QStringLiteral("Simple list B entry %1")))
    , pairRowsD(pairRows(22, QStringLiteral("Coded list entry %1")))
    , pairRowsE(pairRows(KEY_COUNT, QStringLiteral("List F entry %1")))
    , tripleRows(groupRows())
{
    // The groups: the first 200 keys and the 236th, so that every member's group exists.
    for (int n = 1; n <= 200; ++n)
        pairRowsF.append({ key(n), QStringLiteral("Group %1").arg(n) });
    pairRowsF.append({ key(236), QStringLiteral("Group %1").arg(236) });
}

void StringPairTable::populate(ResultRowReader &connection) const
{
    const QString tenthKey = key(10);
    // Runs the statement once for each row. The values function must return its bindings in the
    // order of the placeholders, and width must cover each index it uses. An empty list runs
    // nothing.
    const auto each
        = [&](const Rows &rows, qsizetype width, const QString &text, const auto &values) {
              for (qsizetype i = 0; i < rows.size(); ++i)
                  connection.executeUpdate(text, values(row(rows, i, width)));
          };

    // Groups go in before their members, so that each member row refers to a group that is already
    // there.
    each(pairRowsF, 2,
        QStringLiteral("INSERT INTO lookup_group (id, built_in_key, name, first_flag, second_flag) "
                       "VALUES (?, ?, ?, ?, ?)"),
        [](const QStringList &r) {
            // The key fills both id and built_in_key, so group 236 is stored as 236, 236, "Group
            // 236", 1, 1.
            return QVariantList { keyValue(r[0]), keyValue(r[0]), r[1], 1, 1 };
        });
    each(tripleRows, 3,
        QStringLiteral("INSERT INTO lookup_group_member (number, id, name, first_flag, "
                       "second_flag) VALUES (?, ?, ?, ?, ?)"),
        [](const QStringList &r) {
            // Here number is the group's key and id the member's own: the first member of group 2
            // is stored as 2, 47, "Group 2 member 47", 1, 1.
            return QVariantList { keyValue(r[0]), keyValue(r[1]), r[2], 1, 1 };
        });
    each(pairRowsEmpty, 2,
        QStringLiteral("INSERT INTO flagged_lookup_g (id, name, first_flag, second_flag) "
                       "VALUES (?, ?, ?, ?)"),
        [](const QStringList &r) {
            return QVariantList { keyValue(r[0]), r[1], 0, 1 };
        });
    // Records the release that created the database, in the row that StoredTextDao reads and
    // overwrites. This is a plain INSERT of id 1, so a second populate on the same database fails
    // here at the latest.
    connection.executeUpdate(QStringLiteral("INSERT INTO stored_text (id, value) VALUES (1, ?)"),
        { QString::fromLatin1(SchemaVersionUpgrade::releaseVersion()) });
    each(pairRowsA, 2,
        QStringLiteral("INSERT INTO flagged_lookup_a (id, name, first_flag, second_flag) "
                       "VALUES (?, ?, ?, ?)"),
        [&](const QStringList &r) {
            return QVariantList { keyValue(r[0]), r[1], r[1] == tenthKey ? 1 : 0, 1 };
        });
    // The name equals SchemaVersionUpgrade::ADDED_ENTRY_NAME, so that new and upgraded databases
    // hold the same entry; change both together. No id is given, which leaves the choice to the
    // database.
    connection.executeUpdate(QStringLiteral("INSERT INTO flagged_lookup_b (name, first_flag, "
                                            "second_flag) VALUES (?, 1, 1)"),
        { QStringLiteral("List B entry 1") });
    each(pairRowsB, 2,
        QStringLiteral("INSERT INTO flagged_lookup_c (id, name, first_flag, second_flag) "
                       "VALUES (?, ?, ?, ?)"),
        [](const QStringList &r) {
            return QVariantList { keyValue(r[0]), r[1], 0, 1 };
        });
    // The simple lists have no keys of their own; each row supplies just a name.
    each(singleRowsA, 1, QStringLiteral("INSERT INTO simple_lookup_a (name) VALUES (?)"),
        [](const QStringList &r) { return QVariantList { r[0] }; });
    each(pairRowsC, 2,
        QStringLiteral("INSERT INTO flagged_lookup_d (id, name, first_flag, second_flag) "
                       "VALUES (?, ?, ?, ?)"),
        [](const QStringList &r) {
            return QVariantList { keyValue(r[0]), r[1], 0, 1 };
        });
    connection.executeUpdate(QStringLiteral("INSERT INTO flagged_lookup_e (name, first_flag, "
                                            "second_flag) VALUES (?, 1, 1)"),
        { QStringLiteral("List E entry 1") });
    each(singleRowsB, 1, QStringLiteral("INSERT INTO simple_lookup_b (name) VALUES (?)"),
        [](const QStringList &r) { return QVariantList { r[0] }; });
    each(pairRowsD, 2,
        QStringLiteral("INSERT INTO coded_flagged_lookup (id, name, code, flag) "
                       "VALUES (?, ?, ?, ?)"),
        [](const QStringList &r) {
            // Each row gets the same code text, and its flag starts at 0.
            return QVariantList { keyValue(r[0]), r[1], QString::fromLatin1(CODE_TEXT), 0 };
        });
    // The longest list, with one row for each of the 276 keys; both flags are set, unlike lists C
    // and D, where the first is 0.
    each(pairRowsE, 2,
        QStringLiteral("INSERT INTO flagged_lookup_f (id, name, first_flag, second_flag) "
                       "VALUES (?, ?, ?, ?)"),
        [](const QStringList &r) {
            return QVariantList { keyValue(r[0]), r[1], 1, 1 };
        });
}

} // namespace quillmere
