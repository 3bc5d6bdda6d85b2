#pragma once

#include "model/FirstCategory.h"
#include "model/SecondCategory.h"
#include "platform/base/Object.h"

#include <memory>
#include <vector>

namespace quillmere {

// An optional list of records: nullptr is absent, which differs from an empty list.
// A record's getter hands out its own list object.
template<typename T>
using RecordList = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

template<typename T>
RecordList<T> makeRecordList()
{
    auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
    list->reserve(10);
    return list;
}

// The common interface of every record: three equality tests of different
// strength, the two inherited categories, and a polymorphic copy.
class IEntity : public platform::Object
{
public:
    // Full state: fieldsEqual, then every child list and owned record.
    virtual bool deepEquals(const IEntity *other) const = 0;
    // Same class and both ids present and equal.
    virtual bool sameIdentity(const IEntity *other) const = 0;
    // The record's own fields (owned records and lists only where the record says so).
    virtual bool fieldsEqual(const IEntity *other) const = 0;

    virtual FirstCategory getFirstCategory() const = 0;
    virtual SecondCategory getSecondCategory() const = 0;
    virtual void setFirstCategory(FirstCategory firstCategory) = 0;
    virtual void setSecondCategory(SecondCategory secondCategory) = 0;

    // A full copy, as the record's own copy() makes it.
    virtual std::shared_ptr<IEntity> clone() const = 0;
};

using IEntityPtr = std::shared_ptr<IEntity>;

} // namespace quillmere
