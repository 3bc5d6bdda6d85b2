/*
 * Stores the operation and runs it on each event; an empty function is skipped, since calling it
 * would throw.
 */
#include "platform/ui/wizards/OwnerForwardListener.h"

namespace quillmere::platform {

OwnerForwardListener::OwnerForwardListener(std::function<void()> operation, QObject *parent)
    : QObject(parent)
    , m_operation(std::move(operation))
{ }

void OwnerForwardListener::handleEvent() const
{
    if (m_operation)
        m_operation();
}

} // namespace quillmere::platform
