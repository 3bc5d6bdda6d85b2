#pragma once

// A field-mutation harness for record classes. A test lists a record's fields
// as a table of accessors with a fixture value and a changed value each; the
// harness builds fixtures from the table and checks the record pattern:
//
// - changing any one field (or making it absent) breaks the comparison the
//   field takes part in, in both directions, and no other;
// - two records with the same field absent compare equal;
// - a copy (and a clone) is deepEquals to its source, shares the shared
//   references, holds new owned records and lists, and changing a child of the
//   copy leaves the source alone; a copy of a stored record is sameIdentity;
// - an absent and an empty child list differ; absent stays absent in a copy;
// - records that equals finds equal have the same hash code;
// - the comparisons answer false for an absent or foreign record and never throw.

#include "model/EntityBase.h"
#include "model/IEntity.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace quillmere {

// Which of the two field-level comparisons a field takes part in.
enum class Compared {
    Fields, // fieldsEqual, and so deepEquals
    DeepOnly, // deepEquals only
    Neither, // no comparison (copied all the same)
};

template<typename R>
struct RecordField
{
    enum class Kind { Value, Shared, Owned, List };

    std::string name;
    Kind kind = Kind::Value;
    Compared compared = Compared::Fields;
    // False where two absent values do not count as equal (an id that must be present).
    bool absentPairEqual = true;

    std::function<void(R &)> setFixture;
    std::function<void(R &)> setChanged;
    std::function<void(R &)> setAbsent;
    // Lists: an empty list.
    std::function<void(R &)> setEmpty;
    // Values: the two records' getters give the same value.
    std::function<bool(const R &, const R &)> sameValue;
    // References and lists: the object the record holds.
    std::function<const void *(const R &)> held;
    // Owned records and lists: changes the held record (a list: its first element) in place.
    std::function<void(R &)> changeInside;

    RecordField &absentPairUnequal()
    {
        absentPairEqual = false;
        return *this;
    }
};

// A value field (text, number, flag, date, bytes, character).
template<typename R, typename V, typename G>
RecordField<R> valueField(const std::string &name, void (R::*set)(V), G (R::*get)() const,
    std::decay_t<V> fixture, std::decay_t<V> changed, Compared compared = Compared::Fields)
{
    RecordField<R> field;
    field.name = name;
    field.compared = compared;
    field.setFixture = [=](R &record) {
        (record.*set)(fixture);
        EXPECT_TRUE((record.*get)() == fixture) << name << ": getter after setter";
    };
    field.setChanged = [=](R &record) { (record.*set)(changed); };
    field.setAbsent = [=](R &record) { (record.*set)(std::decay_t<V>()); };
    field.sameValue = [=](const R &a, const R &b) { return (a.*get)() == (b.*get)(); };
    return field;
}

// A reference to a record that this one does not own: copies share it.
template<typename R, typename P, typename G>
RecordField<R> sharedField(const std::string &name, void (R::*set)(P), G (R::*get)() const,
    std::function<std::decay_t<P>()> fixture, std::function<std::decay_t<P>()> changed,
    Compared compared = Compared::Fields)
{
    RecordField<R> field;
    field.name = name;
    field.kind = RecordField<R>::Kind::Shared;
    field.compared = compared;
    field.setFixture = [=](R &record) { (record.*set)(fixture()); };
    field.setChanged = [=](R &record) { (record.*set)(changed()); };
    field.setAbsent = [=](R &record) { (record.*set)(nullptr); };
    field.held = [=](const R &record) -> const void * { return (record.*get)().get(); };
    return field;
}

// A record that this one owns: copies hold their own copy. `changeInside`
// must change something the owned record's deepEquals sees.
template<typename R, typename P, typename G>
RecordField<R> ownedField(const std::string &name, void (R::*set)(P), G (R::*get)() const,
    std::function<std::decay_t<P>()> fixture,
    std::function<void(typename std::decay_t<P>::element_type &)> changeInside,
    Compared compared = Compared::Fields)
{
    RecordField<R> field;
    field.name = name;
    field.kind = RecordField<R>::Kind::Owned;
    field.compared = compared;
    field.setFixture = [=](R &record) { (record.*set)(fixture()); };
    field.setChanged = [=](R &record) {
        auto child = fixture();
        changeInside(*child);
        (record.*set)(child);
    };
    field.setAbsent = [=](R &record) { (record.*set)(nullptr); };
    field.held = [=](const R &record) -> const void * { return (record.*get)().get(); };
    field.changeInside = [=](R &record) { changeInside(*(record.*get)()); };
    return field;
}

// A child list of owned records. The fixture list must hold at least one
// element; `changeElement` must change something the element's deepEquals sees.
template<typename R, typename P, typename G>
RecordField<R> listField(const std::string &name, void (R::*set)(P), G (R::*get)() const,
    std::function<std::decay_t<P>()> fixture,
    std::function<void(typename std::decay_t<P>::element_type::value_type::element_type &)>
        changeElement,
    Compared compared = Compared::DeepOnly)
{
    RecordField<R> field;
    field.name = name;
    field.kind = RecordField<R>::Kind::List;
    field.compared = compared;
    field.setFixture = [=](R &record) {
        std::decay_t<P> list = fixture();
        (record.*set)(list);
        EXPECT_EQ((record.*get)().get(), list.get()) << name << ": the getter hands out the list";
    };
    field.setChanged = [=](R &record) {
        std::decay_t<P> list = fixture();
        changeElement(*list->front());
        (record.*set)(list);
    };
    field.setAbsent = [=](R &record) { (record.*set)(nullptr); };
    field.setEmpty = [=](R &record) {
        (record.*set)(std::make_shared<typename std::decay_t<P>::element_type>());
    };
    field.held = [=](const R &record) -> const void * { return (record.*get)().get(); };
    field.changeInside = [=](R &record) { changeElement(*(record.*get)()->front()); };
    return field;
}

// A record of a class no record class knows, for the "other class" cases.
class ForeignRecord final : public EntityBase
{
public:
    bool deepEquals(const IEntity *) const override { return false; }
    bool sameIdentity(const IEntity *) const override { return false; }
    bool fieldsEqual(const IEntity *) const override { return false; }
    std::shared_ptr<IEntity> clone() const override { return std::make_shared<ForeignRecord>(); }
};

template<typename R>
std::shared_ptr<R> buildRecord(const std::vector<RecordField<R>> &fields)
{
    auto record = std::make_shared<R>();
    // Categories other than the defaults, so that a copy that loses them shows.
    record->setFirstCategory(FirstCategory::THIRD);
    record->setSecondCategory(SecondCategory::SECOND);
    for (const auto &field : fields)
        field.setFixture(*record);
    return record;
}

// fieldsEqual and deepEquals of a and b, checked in both directions.
template<typename R>
void expectComparisons(const R &a, const R &b, bool fieldsEqual, bool deepEquals)
{
    EXPECT_EQ(a.fieldsEqual(&b), fieldsEqual) << "fieldsEqual";
    EXPECT_EQ(b.fieldsEqual(&a), fieldsEqual) << "fieldsEqual, reversed";
    EXPECT_EQ(a.deepEquals(&b), deepEquals) << "deepEquals";
    EXPECT_EQ(b.deepEquals(&a), deepEquals) << "deepEquals, reversed";
}

// Equal records must hash alike, or a viewer's hash index loses them.
template<typename R>
void expectHashFollowsEquals(const R &a, const R &b)
{
    if (a.equals(&b) || b.equals(&a)) {
        EXPECT_EQ(a.hashCode(), b.hashCode()) << "equal records hash alike";
    }
}

template<typename R>
void expectOneFieldDiffers(const R &a, const R &b, Compared compared)
{
    expectComparisons(a, b, compared != Compared::Fields, compared == Compared::Neither);
    expectHashFollowsEquals(a, b);
}

// Runs every check of the pattern over the table. The fixture must give every
// field a value other than its default, and an id, so that a stored record is built.
template<typename R>
void checkRecordFields(const std::vector<RecordField<R>> &fields)
{
    using Kind = typename RecordField<R>::Kind;

    const auto source = buildRecord(fields);
    {
        SCOPED_TRACE("two fixtures");
        expectComparisons(*source, *buildRecord(fields), true, true);
        expectComparisons(*source, *source, true, true);
    }

    for (const auto &field : fields) {
        SCOPED_TRACE("field " + field.name);

        const auto changed = buildRecord(fields);
        field.setChanged(*changed);
        expectOneFieldDiffers(*source, *changed, field.compared);

        const auto absent = buildRecord(fields);
        field.setAbsent(*absent);
        expectOneFieldDiffers(*source, *absent, field.compared);

        const auto alsoAbsent = buildRecord(fields);
        field.setAbsent(*alsoAbsent);
        {
            SCOPED_TRACE("both absent");
            expectComparisons(*absent, *alsoAbsent, field.absentPairEqual, field.absentPairEqual);
            expectHashFollowsEquals(*absent, *alsoAbsent);
        }

        if (field.kind != Kind::Value) {
            EXPECT_EQ(field.held(*absent->copy()), nullptr) << "absent stays absent in a copy";
        }

        if (field.kind == Kind::List) {
            const auto empty = buildRecord(fields);
            field.setEmpty(*empty);
            const auto alsoEmpty = buildRecord(fields);
            field.setEmpty(*alsoEmpty);
            expectComparisons(*empty, *alsoEmpty, true, true);
            if (field.compared != Compared::Neither) {
                SCOPED_TRACE("absent against empty list");
                expectOneFieldDiffers(*empty, *absent, field.compared);
            }
            EXPECT_NE(field.held(*empty->copy()), nullptr) << "an empty list stays a list";
        }
    }

    std::shared_ptr<R> copy = source->copy();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), source.get());
    {
        SCOPED_TRACE("copy");
        expectComparisons(*source, *copy, true, true);
        EXPECT_TRUE(source->equals(copy.get()));
        expectHashFollowsEquals(*source, *copy);
    }
    EXPECT_TRUE(source->sameIdentity(copy.get())) << "the copy of a stored record";
    EXPECT_TRUE(copy->sameIdentity(source.get())) << "the copy of a stored record";
    EXPECT_EQ(copy->getFirstCategory(), source->getFirstCategory());
    EXPECT_EQ(copy->getSecondCategory(), source->getSecondCategory());

    for (const auto &field : fields) {
        SCOPED_TRACE("copied field " + field.name);
        switch (field.kind) {
        case Kind::Value:
            EXPECT_TRUE(field.sameValue(*source, *copy)) << "value carried over";
            break;
        case Kind::Shared:
            EXPECT_EQ(field.held(*copy), field.held(*source)) << "shared reference kept";
            break;
        case Kind::Owned:
        case Kind::List: {
            ASSERT_NE(field.held(*copy), nullptr);
            EXPECT_NE(field.held(*copy), field.held(*source)) << "owned part copied";
            const auto changedCopy = source->copy();
            field.changeInside(*changedCopy);
            {
                SCOPED_TRACE("source after a change of the copy's child");
                expectComparisons(*source, *buildRecord(fields), true, true);
            }
            if (field.compared != Compared::Neither) {
                SCOPED_TRACE("copy after a change of its child");
                expectOneFieldDiffers(*source, *changedCopy, field.compared);
            }
            break;
        }
        }
    }

    const std::shared_ptr<IEntity> clone = source->clone();
    const auto typedClone = std::dynamic_pointer_cast<R>(clone);
    ASSERT_TRUE(typedClone) << "clone gives the same class";
    EXPECT_TRUE(source->deepEquals(typedClone.get()));

    const ForeignRecord foreign;
    EXPECT_FALSE(source->equals(nullptr));
    EXPECT_FALSE(source->equals(&foreign));
    EXPECT_FALSE(source->fieldsEqual(nullptr));
    EXPECT_FALSE(source->fieldsEqual(&foreign));
    EXPECT_FALSE(source->deepEquals(nullptr));
    EXPECT_FALSE(source->deepEquals(&foreign));
    EXPECT_FALSE(source->sameIdentity(nullptr));
    EXPECT_FALSE(source->sameIdentity(&foreign));

    const R fresh;
    EXPECT_FALSE(fresh.sameIdentity(&fresh)) << "no id, no identity";
    EXPECT_FALSE(fresh.toString().isEmpty());
    EXPECT_FALSE(source->toString().isEmpty());
}

// compareTo with an absent key fails on either side, and compareTo taking any
// object refuses an absent object and one of another class.
template<typename R>
void expectOrderingErrors(const R &withKey, const R &withoutKey)
{
    EXPECT_THROW((void)withKey.compareTo(withoutKey), platform::NullValueError);
    EXPECT_THROW((void)withoutKey.compareTo(withKey), platform::NullValueError);
    const ForeignRecord foreign;
    EXPECT_THROW((void)withKey.compareTo(static_cast<const platform::Object *>(&foreign)),
        platform::WrongTypeError);
    EXPECT_THROW((void)withKey.compareTo(static_cast<const platform::Object *>(nullptr)),
        platform::NullValueError);
    EXPECT_EQ(withKey.compareTo(static_cast<const platform::Object *>(&withKey)), 0);
}

// The records sorted with their compareTo (a stable sort, so ties keep their order).
template<typename R>
std::vector<std::shared_ptr<R>> sortedByCompareTo(std::vector<std::shared_ptr<R>> records)
{
    std::stable_sort(records.begin(), records.end(),
        [](const auto &a, const auto &b) { return a->compareTo(*b) < 0; });
    return records;
}

} // namespace quillmere
