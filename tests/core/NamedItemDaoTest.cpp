/*
 * Runs the same two tests against two DAOs that store records made of an id and a name. Each case
 * pairs a DAO with its record type, and the fixture creates a database and a DAO for every test.
 * The tests cover text with quotes and non-Latin letters, ids given at insert, and the refusal of
 * a missing name.
 */
#include "persistence/ChangeTestDatabase.h"

#include "core/NamedItemDaoA.h"
#include "core/NamedItemDaoB.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

template<typename Dao, typename Record>
struct NamedItemCase
{
    using DaoType = Dao;
    using RecordType = Record;
};

template<typename Case>
class NamedItemDaoTest : public ::testing::Test
{
protected:
    using Record = typename Case::RecordType;

    // Passing no value gives a record without a name, which the DAO must refuse.
    std::shared_ptr<Record> named(std::optional<QString> name)
    {
        auto record = std::make_shared<Record>();
        record->setName(std::move(name));
        return record;
    }

    test::ChangeTestDatabase db;
    const typename Case::DaoType dao {};
};

using Cases = ::testing::Types<NamedItemCase<NamedItemDaoA, SimpleLookupA>,
    NamedItemCase<NamedItemDaoB, SimpleLookupB>>;
TYPED_TEST_SUITE(NamedItemDaoTest, Cases);

TYPED_TEST(NamedItemDaoTest, storesNamesUnchangedAndWritesByTheRecordsId)
{
    ResultRowReader &context = *this->db.connection;
    auto quoted = this->named(QStringLiteral("O'Brien's \"ёлка\""));
    this->dao.insert(context, *quoted);
    auto second = this->named(QStringLiteral("second"));
    this->dao.insert(context, *second);
    ASSERT_TRUE(quoted->getId());
    EXPECT_NE(quoted->getId(), second->getId());

    // Inserting the same object again makes a second row with a new id.
    const std::optional<int32_t> firstId = second->getId();
    this->dao.insert(context, *second);
    EXPECT_NE(second->getId(), firstId);

    auto all = this->dao.findAll(context);
    ASSERT_EQ(all->size(), 3u);
    EXPECT_TRUE(all->at(0)->fieldsEqual(quoted.get()));

    quoted->setName(QStringLiteral("renamed"));
    EXPECT_EQ(this->dao.update(context, *quoted), 1);
    // The second insert replaced the object's id, so this removes the third row; the row stored
    // under firstId stays and is found last below.
    EXPECT_EQ(this->dao.remove(context, *second), 1);
    all = this->dao.findAll(context);
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ(all->at(0)->getName(), QStringLiteral("renamed"));
    EXPECT_EQ(all->at(1)->getId(), firstId);
}

TYPED_TEST(NamedItemDaoTest, refusesARecordWithoutANameBeforeWriting)
{
    ResultRowReader &context = *this->db.connection;
    auto nameless = this->named(std::nullopt);
    // The log is emptied here so that the check below covers just the two refused calls.
    this->db.takeStatements();
    EXPECT_THROW(this->dao.insert(context, *nameless), platform::NullValueError);
    // With an id set, the missing name is the only reason left for the update to fail.
    nameless->setId(1);
    EXPECT_THROW(this->dao.update(context, *nameless), platform::NullValueError);
    EXPECT_TRUE(this->db.takeStatements().isEmpty());
    EXPECT_TRUE(this->dao.findAll(context)->empty());
}

} // namespace
} // namespace quillmere
