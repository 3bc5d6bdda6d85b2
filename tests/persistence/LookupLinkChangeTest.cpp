/*
 * Takes one lookup link through insert, rename and delete, and checks that its lookup item is
 * written before the link and deleted after it, since the link's row refers to the item.
 */
#include "persistence/ChangeTestDatabase.h"
#include "persistence/ParentRecordFixtures.h"

#include "model/EntryLookupLinkItem.h"
#include "persistence/LookupLinkChangeDao.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

TEST(LookupLinkChangeTest, writesTheLinkAfterItsLookupItemAndRemovesItBefore)
{
    test::ChangeTestDatabase db;
    const int32_t entry = db.insertRow("entry_record");
    const LookupLinkChangeDao links {};

    auto link = std::make_shared<EntryLookupLinkItem>();
    link->setParentId(entry);
    link->setAmount(3);
    link->setLookupItem(test::noteNamed(QStringLiteral("salt")));
    links.save(*db.connection, nullptr, link);
    EXPECT_EQ(test::verbsAndTables(db.takeStatements()),
        "INSERT lookup_item, INSERT entry_lookup_link_item");

    // Reads the link afresh with list and fill, then empties the log, so the next check sees only
    // the statements of the following save.
    auto reread = [&] {
        auto list = links.list(*db.connection, entry);
        EXPECT_EQ(list->size(), 1u);
        links.fill(*db.connection, *list->front());
        db.takeStatements();
        return list->front();
    };
    auto stored = reread();
    EXPECT_TRUE(stored->deepEquals(link.get())) << stored->toString().toStdString();

    // A renamed item alone leaves the row as it is.
    auto renamed = stored->copy();
    // The copy has its own lookup item, so the stored state keeps the name "salt" and the save can
    // find the difference.
    renamed->getLookupItem()->setName(QStringLiteral("pepper"));
    links.save(*db.connection, stored, renamed);
    EXPECT_EQ(test::verbsAndTables(db.takeStatements()), "UPDATE lookup_item");
    EXPECT_EQ(reread()->getLookupItem()->getName(), QStringLiteral("pepper"));

    // The null edited state deletes the link, and its lookup item goes with it.
    links.save(*db.connection, renamed, nullptr);
    EXPECT_EQ(test::verbsAndTables(db.takeStatements()),
        "DELETE entry_lookup_link_item, DELETE lookup_item");
    EXPECT_EQ(db.count("lookup_item"), 0);
}

} // namespace
} // namespace quillmere
