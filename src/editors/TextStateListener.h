#pragma once

#include <QObject>

class QWidget;

namespace quillmere {

namespace platform {
class PartSite;
}

class EditStateSourceProvider;

// The common part of the three text-state listeners that every form editor
// makes once and hands to its pages: an event filter that a page attaches to
// its text fields, and that keeps the workbench's EditStateSourceProvider up
// to date from them. Owned by the editor (its Qt parent).
class TextStateListener : public QObject
{
    Q_OBJECT

public:
    // Filters the field's events (and its viewport's, for a multi-line field).
    void attach(QWidget *field);

    // The text field an event was sent to (a line or multi-line text, or the
    // viewport of one), or null for any other object.
    static QWidget *textFieldOf(QObject *watched);
    static bool hasSelectedText(const QWidget *field);
    static bool hasText(const QWidget *field);

protected:
    TextStateListener(platform::PartSite *site, QObject *parent);

    // The site's provider, or null when the workbench has none.
    EditStateSourceProvider *provider() const;

private:
    platform::PartSite *m_site;
};

} // namespace quillmere
