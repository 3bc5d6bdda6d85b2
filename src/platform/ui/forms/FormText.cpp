#include "platform/ui/forms/FormText.h"

#include "platform/ui/forms/HyperlinkAdapter.h"
#include "platform/ui/workbench/SafeRunner.h"

#include <QRegularExpression>

#include <algorithm>

namespace quillmere::platform {

namespace {

// Calls each listener so that one that throws neither stops the others nor
// leaves the event loop.
template<typename Call>
void notify(const std::vector<std::shared_ptr<HyperlinkAdapter>> &listeners, Call call)
{
    const auto snapshot = listeners;
    for (const auto &listener : snapshot)
        SafeRunner::run("link listener", [&] { call(*listener); });
}

} // namespace

FormText::FormText(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QLabel::linkActivated, this, &FormText::activateLink);
    connect(this, &QLabel::linkHovered, this, [this](const QString &href) {
        if (!m_hovered.isEmpty()) {
            const HyperlinkEvent left(this, m_hovered, labelOf(m_hovered));
            notify(m_listeners, [&](HyperlinkAdapter &listener) { listener.linkExited(left); });
        }
        m_hovered = href;
        if (!href.isEmpty()) {
            const HyperlinkEvent entered(this, href, labelOf(href));
            notify(m_listeners, [&](HyperlinkAdapter &listener) { listener.linkEntered(entered); });
        }
    });
}

void FormText::setText(const QString &text, bool parseTags, bool expandUrls)
{
    m_source = text;
    QString shown = text;
    if (parseTags) {
        static const QRegularExpression formTag(QStringLiteral("</?form[^>]*>"));
        shown.remove(formTag);
        if (m_normalizeWhitespace)
            shown = shown.simplified();
        setTextFormat(Qt::RichText);
    } else {
        shown = shown.toHtmlEscaped();
        if (expandUrls) {
            static const QRegularExpression url(QStringLiteral("(https?://[^\\s<]+)"));
            shown.replace(url, QStringLiteral("<a href=\"\\1\">\\1</a>"));
        }
        shown.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
        setTextFormat(Qt::RichText);
    }
    QLabel::setText(shown);
}

void FormText::addHyperlinkListener(std::shared_ptr<HyperlinkAdapter> listener)
{
    if (listener)
        m_listeners.push_back(std::move(listener));
}

void FormText::removeHyperlinkListener(const std::shared_ptr<HyperlinkAdapter> &listener)
{
    std::erase(m_listeners, listener);
}

void FormText::activateLink(const QString &href)
{
    const HyperlinkEvent event(this, href, labelOf(href));
    notify(m_listeners, [&](HyperlinkAdapter &listener) { listener.linkActivated(event); });
}

QString FormText::labelOf(const QString &href) const
{
    const QRegularExpression link(
        QStringLiteral("<a[^>]*href=\"%1\"[^>]*>(.*?)</a>").arg(QRegularExpression::escape(href)));
    const auto match = link.match(m_source);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace quillmere::platform
