/*
 * Turns a registry event into the closing of an editor. An event passes two filters, first its
 * action and then the identity of its record, before the editor's workbench page is asked to close
 * it.
 */
#include "editors/EditorCloseEventHandler.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "editors/AppFormEditor.h"
#include "platform/ui/workbench/PartSite.h"
#include "platform/ui/workbench/WorkbenchPage.h"

namespace quillmere {

EditorCloseEventHandler::EditorCloseEventHandler(AppFormEditor &editor, const QString &topic)
    : m_editor(editor)
{
    if (AppActivator *activator = AppActivator::getDefault()) {
        // The callback holds this object's address, so the handler must stay where it was built
        // while subscribed.
        m_subscription = activator->getEventAdmin().subscribe(
            topic, [this](const platform::Event &event) { handleEvent(event); });
    }
}

void EditorCloseEventHandler::handleEvent(const platform::Event &event)
{
    const QVariant action
        = event.properties.value(QString::fromLatin1(RecordRegistry::PROPERTY_ACTION));
    if (action.toString() != QLatin1String(RecordRegistry::ACTION_REMOVED))
        return;
    // A missing property, or one of another type, yields a default pointer, which isEditedRecord
    // then has to judge.
    const auto record = event.properties.value(QString::fromLatin1(RecordRegistry::PROPERTY_RECORD))
                            .value<platform::ObjectPtr>();
    if (!m_editor.isEditedRecord(record))
        return;
    // The subscription begins in the constructor, so an event can arrive before the editor has a
    // site.
    platform::PartSite *site = m_editor.getSite();
    if (site && site->getPage())
        site->getPage()->closeEditor(&m_editor, false);
}

} // namespace quillmere
