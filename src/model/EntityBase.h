#pragma once

#include "model/IEntity.h"
#include "platform/base/Errors.h"

#include <QHashFunctions>
#include <QString>

#include <cstddef>
#include <optional>
#include <typeinfo>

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

    // The hash code of a record of class T from the fields its equals compares,
    // so that equal records hash alike; each field is an optional value or the
    // hash code of a compared record.
    template<typename T, typename... Fields>
    static std::size_t hashFields(const Fields &...fields)
    {
        std::size_t seed = typeid(T).hash_code();
        ((seed ^= fieldHash(fields) + 0x9e3779b9U + (seed << 6) + (seed >> 2)), ...);
        return seed;
    }

    // Copies the two inherited fields, the first step of every copy().
    void copyBaseTo(EntityBase &target) const;

private:
    template<typename V>
    static std::size_t fieldHash(const std::optional<V> &value)
    {
        return value ? qHash(*value) : std::size_t(0x5bd1e995U);
    }
    static std::size_t fieldHash(std::size_t hash) { return hash; }

    FirstCategory m_firstCategory = FirstCategory::FIRST;
    SecondCategory m_secondCategory = SecondCategory::FIRST;
};

} // namespace quillmere
