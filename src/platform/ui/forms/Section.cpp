/*
 * Keeps one expanded flag, which showExpansion applies to the arrow, the description and the
 * client; the constructor, setClient and setExpanded all end there. A click on the twistie runs
 * through toggled, which puts setExpanded between the two expansion signals.
 */
#include "platform/ui/forms/Section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillmere::platform {

// Without TWISTIE or TREE_NODE a section starts expanded, as it has no button to open it; with one
// of them it needs EXPANDED as well. So TITLE_BAR (0x100) starts open and TITLE_BAR | TWISTIE
// (0x102) starts collapsed.
Section::Section(QWidget *parent, int style)
    : QWidget(parent)
    , m_style(style)
    , m_expanded((style & EXPANDED) != 0 || (style & (TWISTIE | TREE_NODE)) == 0)
    , m_layout(new QVBoxLayout(this))
    , m_title(new QLabel(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(4);

    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("sectionTitleBar"));
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(2, 2, 2, 2);
    if (style & (TWISTIE | TREE_NODE)) {
        m_toggle = new QToolButton(titleBar);
        m_toggle->setAutoRaise(true);
        m_toggle->setCheckable(true);
        m_toggle->setChecked(m_expanded);
        titleLayout->addWidget(m_toggle);
        connect(m_toggle, &QToolButton::clicked, this, [this]() { toggled(); });
    }
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    titleLayout->addWidget(m_title, 1);
    if (style & TITLE_BAR) {
        titleBar->setAutoFillBackground(true);
        titleBar->setBackgroundRole(QPalette::AlternateBase);
    }
    m_layout->addWidget(titleBar);

    if (style & DESCRIPTION) {
        m_description = new QLabel(this);
        m_description->setWordWrap(true);
        m_layout->addWidget(m_description);
    }
    showExpansion();
}

void Section::setText(const QString &text)
{
    m_title->setText(text);
}

QString Section::getText() const
{
    return m_title->text();
}

void Section::setDescription(const QString &description)
{
    // Without DESCRIPTION in the style there is no label, and the text is dropped.
    if (m_description)
        m_description->setText(description);
}

QString Section::getDescription() const
{
    return m_description ? m_description->text() : QString();
}

void Section::setClient(QWidget *client)
{
    if (m_client == client)
        return;
    if (m_client)
        m_layout->removeWidget(m_client);
    m_client = client;
    if (client) {
        // A client made with the toolkit in the section is in its layout already.
        m_layout->removeWidget(client);
        // Moving a widget to a new parent hides it; showExpansion below makes it visible again if
        // the section is expanded.
        client->setParent(this);
        if (m_style & CLIENT_INDENT)
            client->setContentsMargins(16, 0, 0, 0);
        m_layout->addWidget(client, 1);
    }
    showExpansion();
}

// Emits no signal itself: listeners hear of a change only when it comes through toggled.
void Section::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    if (m_toggle)
        m_toggle->setChecked(expanded);
    showExpansion();
}

void Section::toggled()
{
    // Flips the flag, not the button: the click has already changed the button's checked state,
    // and setExpanded sets it to match.
    const bool expanded = !m_expanded;
    emit expansionStateChanging(expanded);
    setExpanded(expanded);
    emit expansionStateChanged(expanded);
}

void Section::showExpansion()
{
    if (m_toggle)
        m_toggle->setArrowType(m_expanded ? Qt::DownArrow : Qt::RightArrow);
    if (m_description)
        m_description->setVisible(m_expanded);
    if (m_client)
        m_client->setVisible(m_expanded);
}

} // namespace quillmere::platform
