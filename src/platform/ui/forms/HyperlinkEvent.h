#pragma once

#include <QString>

class QWidget;

namespace quillmere::platform {

// Which link of which control the user acted on.
class HyperlinkEvent
{
public:
    HyperlinkEvent(QWidget *source, QString href, QString label)
        : m_source(source)
        , m_href(std::move(href))
        , m_label(std::move(label))
    { }

    QWidget *getSource() const { return m_source; }
    const QString &getHref() const { return m_href; }
    const QString &getLabel() const { return m_label; }

private:
    QWidget *m_source;
    QString m_href;
    QString m_label;
};

} // namespace quillmere::platform
