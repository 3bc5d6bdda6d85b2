#pragma once

#include "platform/ui/forms/HyperlinkAdapter.h"

#include <QPointer>
#include <QString>

namespace quillmere::platform {

class FormEditor;

// A link in a form text that turns the editor to another of its pages: the
// page given, or without one, the page the link's href names. A page id that
// names no page of the editor leaves the current page showing.
class PageLinkListener : public HyperlinkAdapter
{
public:
    explicit PageLinkListener(FormEditor *editor, QString pageId = {});

    void linkActivated(const HyperlinkEvent &event) override;

private:
    QPointer<FormEditor> m_editor;
    QString m_pageId;
};

} // namespace quillmere::platform
