#pragma once

#include "platform/ui/forms/HyperlinkAdapter.h"

#include <QPointer>
#include <QString>

namespace quillmere {

namespace platform {
class FormPage;
}

// The listener of a page's link to another page of the same editor: activating
// the link shows the target page. A target id that names no page of the editor
// leaves the current page showing.
class PageLinkListener : public platform::HyperlinkAdapter
{
public:
    PageLinkListener(platform::FormPage *page, QString targetPageId);

    void linkActivated(const platform::HyperlinkEvent &event) override;

    const QString &getTargetPageId() const { return m_targetPageId; }

private:
    QPointer<platform::FormPage> m_page;
    QString m_targetPageId;
};

} // namespace quillmere
