#pragma once

#include "platform/base/EventAdmin.h"

#include <QString>

namespace quillmere {

class AppFormEditor;

// Closes a form editor, without saving and without asking, when the registry
// reports that the record it edits was removed. Every form editor holds one
// from its construction; its subscription on the record class's topic ends
// with dispose(), so that no event reaches an editor that is closed. The
// handler may run inside the delivery of an event sent by the editor's own save.
class EditorCloseEventHandler
{
public:
    // Subscribes through the started activator's event service; without one
    // nothing is subscribed.
    EditorCloseEventHandler(AppFormEditor &editor, const QString &topic);

    void handleEvent(const platform::Event &event);
    void dispose() { m_subscription.reset(); }
    bool isSubscribed() const { return m_subscription.isActive(); }

private:
    AppFormEditor &m_editor;
    platform::EventSubscription m_subscription;
};

} // namespace quillmere
