#pragma once

#include <QMetaType>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>

namespace quillmere::platform {

// The polymorphic root of everything that viewers, selections, adapters and
// events hold. Equality is identity unless a subclass says otherwise; records
// override it so that an element replaced by an equal copy is found again.
class Object
{
public:
    Object() = default;
    Object(const Object &) = default;
    Object &operator=(const Object &) = default;
    virtual ~Object() = default;

    virtual bool equals(const Object *other) const { return this == other; }
    // Equal objects give equal hash codes, so viewers find an element through a
    // hash index. A subclass that overrides equals overrides this too, hashing
    // only what its equals compares.
    virtual std::size_t hashCode() const { return std::hash<const Object *> {}(this); }
    virtual QString toString() const;

    // Null-safe equality of two shared objects, as viewers and selections use it.
    static bool equal(
        const std::shared_ptr<const Object> &a, const std::shared_ptr<const Object> &b);
};

using ObjectPtr = std::shared_ptr<Object>;

} // namespace quillmere::platform

Q_DECLARE_METATYPE(quillmere::platform::ObjectPtr)
