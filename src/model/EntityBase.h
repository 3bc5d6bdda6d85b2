#pragma once

#include "model/IEntity.h"
#include "platform/base/Errors.h"

#include <QString>

namespace quillmere {

// The abstract base of all records: the two categories, and the small steps of
// the record pattern that every record class shares.
class EntityBase : public IEntity
{
public:
    EntityBase() = default;
    explicit EntityBase(FirstCategory firstCategory);

    FirstCategory getFirstCategory() const override { return m_firstCategory; }
    SecondCategory getSecondCategory() const override { return m_secondCategory; }
    void setFirstCategory(FirstCategory firstCategory) override { m_firstCategory = firstCategory; }
    void setSecondCategory(SecondCategory secondCategory) override
    {
        m_secondCategory = secondCategory;
    }

protected:
    // The record of class T behind `other`, or nullptr when it is absent or of another class.
    template<typename T>
    static const T *asSameClass(const platform::Object *other)
    {
        return dynamic_cast<const T *>(other);
    }

    // The argument of compareTo(Object): a record of class T, else WrongTypeError
    // (NullValueError when absent).
    template<typename T>
    static const T &requireSameClass(const platform::Object *other, const char *className)
    {
        if (!other)
            throw platform::NullValueError(
                QStringLiteral("%1 compared with null").arg(QLatin1String(className)));
        const T *record = dynamic_cast<const T *>(other);
        if (!record)
            throw platform::WrongTypeError(
                QStringLiteral("Object is not a %1").arg(QLatin1String(className)));
        return *record;
    }

    // Copies the two inherited fields, the first step of every copy().
    void copyBaseTo(EntityBase &target) const;

private:
    FirstCategory m_firstCategory = FirstCategory::FIRST;
    SecondCategory m_secondCategory = SecondCategory::FIRST;
};

} // namespace quillmere
