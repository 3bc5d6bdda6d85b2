/*
 * Gives objects a default text, made of their dynamic type's name and their address in
 * hexadecimal, and an equality that accepts null pointers.
 */
#include "platform/base/Object.h"

#include <typeinfo>

namespace quillmere::platform {

QString Object::toString() const
{
    return QStringLiteral("%1@%2")
        .arg(QString::fromLatin1(typeid(*this).name()))
        .arg(reinterpret_cast<quintptr>(this), 0, 16);
}

bool Object::equal(const std::shared_ptr<const Object> &a, const std::shared_ptr<const Object> &b)
{
    // Two nulls are equal, a null and an object are not; below this, both pointers can be
    // followed.
    if (!a || !b)
        return !a && !b;
    return a->equals(b.get());
}

} // namespace quillmere::platform
