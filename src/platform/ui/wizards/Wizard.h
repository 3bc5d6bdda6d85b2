#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

#include <vector>

class QWidget;

namespace quillmere::platform {

class IWizardContainer;
class WizardPage;

// A sequence of pages and what to do at the end. A wizard adds its pages in
// addPages (the dialog calls it when it opens), may say Finish is possible
// (canFinish: every page complete), and does its work in performFinish: true
// closes the dialog, false or an exception keeps it open with the user's input.
// The wizard owns its pages; the caller owns the wizard and reads its result
// after the dialog returned.
class Wizard : public QObject
{
    Q_OBJECT

public:
    Wizard();
    ~Wizard() override;

    virtual void addPages() { }
    // Takes ownership of the page.
    void addPage(WizardPage *page);
    const std::vector<WizardPage *> &getPages() const { return m_pages; }
    int getPageCount() const { return static_cast<int>(m_pages.size()); }
    WizardPage *getPage(const QString &name) const;
    virtual WizardPage *getStartingPage() const;
    // The page after / before the given one in the order they were added.
    virtual WizardPage *getNextPage(const WizardPage *page) const;
    virtual WizardPage *getPreviousPage(const WizardPage *page) const;

    virtual bool canFinish() const;
    virtual bool performFinish() = 0;
    // True lets Cancel close the dialog.
    virtual bool performCancel() { return true; }
    virtual bool needsPreviousAndNextButtons() const { return m_pages.size() > 1; }

    // Creates the control of every page in the page container.
    virtual void createPageControls(QWidget *pageContainer);
    // Disposes the pages; the dialog calls it when it closes.
    virtual void dispose();

    void setWindowTitle(const QString &title) { m_windowTitle = title; }
    const QString &getWindowTitle() const { return m_windowTitle; }
    void setDefaultPageImage(const QPixmap &image) { m_defaultPageImage = image; }
    const QPixmap &getDefaultPageImage() const { return m_defaultPageImage; }

    IWizardContainer *getContainer() const { return m_container; }
    void setContainer(IWizardContainer *container) { m_container = container; }

private:
    std::vector<WizardPage *> m_pages;
    IWizardContainer *m_container = nullptr;
    QString m_windowTitle;
    QPixmap m_defaultPageImage;
};

} // namespace quillmere::platform
