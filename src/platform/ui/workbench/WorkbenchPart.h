#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace quillmere::platform {

class PartSite;

// The common base of views and editors. The page creates a part from its
// registry, gives it a site, asks it to build its controls into a container the
// page owns, and disposes it when it closes. Property changes (title, dirty
// flag, input) are announced through propertyChanged.
class WorkbenchPart : public QObject
{
    Q_OBJECT

public:
    static constexpr int PROP_TITLE = 0x001;
    static constexpr int PROP_DIRTY = 0x101;
    static constexpr int PROP_INPUT = 0x102;

    WorkbenchPart();
    ~WorkbenchPart() override;

    // Builds the part's controls as children of parent (the page's container).
    virtual void createPartControl(QWidget *parent) = 0;
    // Gives the keyboard focus to the part's main control; by default the first
    // control of the container that accepts it.
    virtual void setFocus();
    // Releases what the part registered; the page calls it once, when the part closes.
    virtual void dispose() { }

    PartSite *getSite() const { return m_site; }
    const QString &getPartName() const { return m_partName; }
    const QString &getTitleToolTip() const { return m_titleToolTip; }
    const QString &getTitleIconName() const { return m_titleIconName; }
    // The container that holds the part's controls, once created.
    QWidget *getContainer() const { return m_container; }

signals:
    void propertyChanged(int propertyId);

protected:
    void setPartName(const QString &name);
    void setTitleToolTip(const QString &toolTip);
    void setTitleIconName(const QString &iconName);
    void firePropertyChange(int propertyId) { emit propertyChanged(propertyId); }
    void setSite(PartSite *site) { m_site = site; }

private:
    friend class WorkbenchPage;

    PartSite *m_site = nullptr;
    // The site the page made for the part; it goes with the part, so that a part
    // closing itself from its own code still finds its site until it returns.
    std::unique_ptr<PartSite> m_ownedSite;
    QPointer<QWidget> m_container;
    QString m_partName;
    QString m_titleToolTip;
    QString m_titleIconName;
};

} // namespace quillmere::platform
