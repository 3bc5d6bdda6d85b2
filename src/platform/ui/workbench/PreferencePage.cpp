/*
 * Builds a page's control from an optional description, the subclass's contents and a closing
 * stretch that keeps them at the top.
 */
#include "platform/ui/workbench/PreferencePage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quillmere::platform {

PreferencePage::PreferencePage() = default;

PreferencePage::~PreferencePage() = default;

void PreferencePage::createControl(QWidget *parent)
{
    // The QPointer reads null after the parent deletes the control, so a later call builds it
    // anew.
    if (m_control)
        return;
    auto *control = new QWidget(parent);
    auto *layout = new QVBoxLayout(control);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!m_description.isEmpty()) {
        auto *description = new QLabel(m_description, control);
        description->setWordWrap(true);
        layout->addWidget(description);
    }
    if (QWidget *contents = createContents(control))
        layout->addWidget(contents);
    layout->addStretch(1);
    m_control = control;
}

} // namespace quillmere::platform
