/*
 * Inserts a record with a name alone and one with several texts, then reads, edits and removes
 * them through one DAO. The inserts give both records the ids that the later steps rely on. The
 * statement log is emptied before each save, so its size tells what that save alone wrote.
 */
#include "persistence/ChangeTestDatabase.h"

#include "core/MultiTextRecordDao.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

TEST(MultiTextRecordDaoTest, storesAbsentTextsAsNullAndSavesOnlyAChange)
{
    test::ChangeTestDatabase db;
    ResultRowReader &context = *db.connection;
    const MultiTextRecordDao dao {};

    auto sparse = std::make_shared<TextDetailsRecord>();
    sparse->setName(QStringLiteral("it's sparse"));
    dao.insert(context, *sparse);
    auto full = std::make_shared<TextDetailsRecord>();
    full->setName(QStringLiteral("full"));
    full->setText1(QStringLiteral("one"));
    full->setText12(QStringLiteral("twelve"));
    full->setFlag(true);
    dao.insert(context, *full);

    EXPECT_EQ(dao.find(context, std::nullopt)->size(), 2u);
    auto found = dao.find(context, full->getId());
    ASSERT_EQ(found->size(), 1u);
    EXPECT_TRUE(found->front()->deepEquals(full.get()));
    auto first = dao.findFirst(context, *sparse->getId());
    EXPECT_TRUE(first->deepEquals(sparse.get()));
    EXPECT_FALSE(first->getText5());
    // The full record was inserted last, so the id after its own belongs to no row.
    EXPECT_THROW(dao.findFirst(context, *full->getId() + 1), std::out_of_range);

    db.takeStatements();
    dao.saveIfChanged(context, *full, *full->copy());
    EXPECT_TRUE(db.takeStatements().isEmpty());
    auto edited = full->copy();
    edited->setText12(std::nullopt);
    // The first record is the stored state and the second the wanted one; dropping one text is
    // enough to cause a single statement.
    dao.saveIfChanged(context, *full, *edited);
    EXPECT_EQ(db.takeStatements().size(), 1);
    EXPECT_TRUE(dao.findFirst(context, *full->getId())->deepEquals(edited.get()));

    edited->setName(std::nullopt);
    EXPECT_THROW(dao.update(context, *edited), platform::NullValueError);
    EXPECT_EQ(dao.remove(context, *sparse), 1);
    EXPECT_EQ(dao.find(context, std::nullopt)->size(), 1u);
}

} // namespace
} // namespace quillmere
