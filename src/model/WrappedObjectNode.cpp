#include "model/WrappedObjectNode.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace quillmere {

WrappedObjectNode::WrappedObjectNode(
    const std::shared_ptr<ModelNode> &parent, platform::ObjectPtr object)
    : ModelNode(parent)
    , m_object(std::move(object))
{ }

QString WrappedObjectNode::getLabel() const
{
    if (!m_object)
        return QString();
    const char *mangled = typeid(*m_object).name();
    int status = 0;
    const std::unique_ptr<char, void (*)(void *)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled);
}

} // namespace quillmere
