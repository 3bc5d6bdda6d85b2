#pragma once

#include "platform/ui/forms/HyperlinkAdapter.h"

#include <QPointer>
#include <QString>

namespace quillmere::platform {

class FormEditor;

// A link in a form text that turns the editor to another of its pages.
class PageLinkListener : public HyperlinkAdapter
{
public:
    PageLinkListener(FormEditor *editor, QString pageId);

    void linkActivated(const HyperlinkEvent &event) override;

private:
    QPointer<FormEditor> m_editor;
    QString m_pageId;
};

} // namespace quillmere::platform
