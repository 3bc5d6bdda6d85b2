#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace quillmere::platform {

// A titled part of a form: a title bar, an optional description below it, a
// twistie that expands and collapses it, and one client control that it shows
// while expanded. The style flags combine as in `TITLE_BAR | DESCRIPTION |
// TWISTIE | EXPANDED`.
class Section : public QWidget
{
    Q_OBJECT

public:
    static constexpr int TWISTIE = 0x2;
    static constexpr int TREE_NODE = 0x4;
    static constexpr int CLIENT_INDENT = 0x10;
    static constexpr int EXPANDED = 0x40;
    static constexpr int DESCRIPTION = 0x80;
    static constexpr int TITLE_BAR = 0x100;

    explicit Section(QWidget *parent, int style = TITLE_BAR);

    int getStyle() const { return m_style; }
    void setText(const QString &text);
    QString getText() const;
    void setDescription(const QString &description);
    QString getDescription() const;

    // The client becomes a child of the section, shown below the description.
    void setClient(QWidget *client);
    QWidget *getClient() const { return m_client; }

    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }
    // The twistie, when the style has one (also what a test clicks).
    QToolButton *getToggle() const { return m_toggle; }

signals:
    void expansionStateChanging(bool expanded);
    void expansionStateChanged(bool expanded);

private:
    void toggled();
    void showExpansion();

    int m_style;
    bool m_expanded;
    QVBoxLayout *m_layout;
    QToolButton *m_toggle = nullptr;
    QLabel *m_title;
    QLabel *m_description = nullptr;
    QPointer<QWidget> m_client;
};

} // namespace quillmere::platform
