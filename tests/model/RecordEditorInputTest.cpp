#include "model/RecordEditorInput.h"
#include "model/CompositeRecordEditorInput.h"
#include "model/DetailProfileRecordEditorInput.h"
#include "model/EntityBase.h"
#include "model/EntryRecordEditorInput.h"
#include "model/ItemListAEditorInput.h"
#include "model/ItemListBEditorInput.h"
#include "model/ModelCompareUtil.h"
#include "model/RecordFixtures.h"
#include "model/TextDetailsRecordEditorInput.h"
#include "model/TextProfileRecordEditorInput.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// A record that is equal by id, as most edited records are.
class IdProbe final : public EntityBase
{
public:
    explicit IdProbe(std::optional<int32_t> id)
        : id(id)
    { }
    bool equals(const platform::Object *other) const override
    {
        const auto *probe = asSameClass<IdProbe>(other);
        return probe && ModelCompareUtil::equalIntegers(id, probe->id);
    }
    std::size_t hashCode() const override { return hashFields<IdProbe>(id); }
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    bool sameIdentity(const IEntity *) const override { return false; }
    bool fieldsEqual(const IEntity *other) const override { return equals(other); }
    std::shared_ptr<IEntity> clone() const override { return std::make_shared<IdProbe>(id); }

    std::optional<int32_t> id;
};

class FirstInput final : public RecordEditorInput<IdProbe>
{
public:
    using RecordEditorInput::RecordEditorInput;
};

class SecondInput final : public RecordEditorInput<IdProbe>
{
public:
    using RecordEditorInput::RecordEditorInput;
};

TEST(RecordEditorInputTest, EqualityFollowsKindAndTheRecordsEquals)
{
    const auto record = std::make_shared<IdProbe>(4);
    const FirstInput input(record, QStringLiteral("Name"), QStringLiteral("Tip"));
    EXPECT_TRUE(input.equals(&input));
    EXPECT_FALSE(input.equals(nullptr));
    EXPECT_TRUE(input.equals(&static_cast<const platform::Object &>(
        FirstInput(record, QStringLiteral("Other"), QString()))));
    // Another object of the same id, as after the registry replaced the record.
    EXPECT_TRUE(input.equals(&static_cast<const platform::Object &>(
        FirstInput(std::make_shared<IdProbe>(4), QString(), QString()))));
    EXPECT_FALSE(input.equals(&static_cast<const platform::Object &>(
        FirstInput(std::make_shared<IdProbe>(5), QString(), QString()))));
    EXPECT_FALSE(input.equals(&static_cast<const platform::Object &>(
        SecondInput(record, QStringLiteral("Name"), QStringLiteral("Tip")))));
    EXPECT_FALSE(input.equals(record.get()));

    EXPECT_EQ(input.getName(), QStringLiteral("Name"));
    EXPECT_EQ(input.getToolTipText(), QStringLiteral("Tip"));
    EXPECT_EQ(input.getRecord(), record);
    EXPECT_FALSE(input.exists());
    EXPECT_THROW(FirstInput(nullptr, QString(), QString()), platform::NullValueError);
}

// Inputs on two objects of one stored record are equal, so the open editor is found.
template<typename Input>
void expectInputsOnOneRecordEqual()
{
    using Record = std::remove_cvref_t<decltype(*std::declval<Input>().getRecord())>;
    const Input first(namedRecord<Record>(8, QStringLiteral("a")), QString(), QString());
    const Input second(namedRecord<Record>(8, QStringLiteral("a")), QString(), QString());
    const Input other(namedRecord<Record>(9, QStringLiteral("a")), QString(), QString());
    EXPECT_TRUE(first.equals(&second)) << typeid(Input).name();
    EXPECT_FALSE(first.equals(&other)) << typeid(Input).name();
}

TEST(RecordEditorInputTest, InputsOfEveryKindOnOneRecordAreEqual)
{
    expectInputsOnOneRecordEqual<TextDetailsRecordEditorInput>();
    expectInputsOnOneRecordEqual<TextProfileRecordEditorInput>();
    expectInputsOnOneRecordEqual<ItemListAEditorInput>();
    expectInputsOnOneRecordEqual<ItemListBEditorInput>();
    expectInputsOnOneRecordEqual<CompositeRecordEditorInput>();
    expectInputsOnOneRecordEqual<DetailProfileRecordEditorInput>();
    const auto record = namedRecord<ItemListA>(1, {});
    const ItemListAEditorInput input(record, QString(), QString());
    EXPECT_FALSE(input.equals(&static_cast<const platform::Object &>(TextDetailsRecordEditorInput(
        namedRecord<TextDetailsRecord>(1, {}), QString(), QString()))));
}

} // namespace
} // namespace quillmere
