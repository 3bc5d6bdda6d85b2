#pragma once

#include <QLabel>
#include <QString>

#include <memory>
#include <vector>

namespace quillmere::platform {

class HyperlinkAdapter;

// Read-only text with links. With parseTags the text is marked up: paragraphs
// (<p>), line breaks, bold (<b>) and links (<a href="...">label</a>), optionally
// wrapped in <form>; otherwise it is shown as plain text. Listeners hear when a
// link is entered, left or activated.
class FormText : public QLabel
{
    Q_OBJECT

public:
    explicit FormText(QWidget *parent);

    void setText(const QString &text, bool parseTags, bool expandUrls);
    void setWhitespaceNormalized(bool normalized) { m_normalizeWhitespace = normalized; }

    void addHyperlinkListener(std::shared_ptr<HyperlinkAdapter> listener);
    void removeHyperlinkListener(const std::shared_ptr<HyperlinkAdapter> &listener);

    // Acts as a click on the link with the given href (also what a test calls).
    void activateLink(const QString &href);

private:
    QString labelOf(const QString &href) const;

    bool m_normalizeWhitespace = true;
    QString m_source;
    QString m_hovered;
    std::vector<std::shared_ptr<HyperlinkAdapter>> m_listeners;
};

} // namespace quillmere::platform
