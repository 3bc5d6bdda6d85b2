#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace quillmere::platform {

class IWizardContainer;
class Wizard;

// One page of a wizard. The dialog creates every page's control when it opens
// (createControl, which must call setControl); the page's fields hold what the
// user entered until the wizard finishes. Owned by its wizard.
class WizardPage : public QObject
{
    Q_OBJECT

public:
    explicit WizardPage(
        const QString &pageName, const QString &title = {}, const QPixmap &image = {});
    ~WizardPage() override;

    virtual void createControl(QWidget *parent) = 0;
    QWidget *getControl() const { return m_control; }

    const QString &getName() const { return m_name; }
    void setTitle(const QString &title);
    const QString &getTitle() const { return m_title; }
    void setDescription(const QString &description);
    const QString &getDescription() const { return m_description; }
    void setImage(const QPixmap &image);
    const QPixmap &getImage() const { return m_image; }
    void setMessage(const QString &message);
    const QString &getMessage() const { return m_message; }
    // nullopt clears the error message.
    void setErrorMessage(const std::optional<QString> &errorMessage);
    const std::optional<QString> &getErrorMessage() const { return m_errorMessage; }

    bool isPageComplete() const { return m_complete; }
    // Tells the dialog, when this page is showing, to update its buttons.
    void setPageComplete(bool complete);

    // The page that Next goes to; by default the wizard's next page.
    virtual WizardPage *getNextPage() const;
    // The page that Back goes to: the one the user came from.
    virtual WizardPage *getPreviousPage() const;
    void setPreviousPage(WizardPage *page) { m_previous = page; }
    virtual bool canFlipToNextPage() const;

    Wizard *getWizard() const { return m_wizard; }
    void setWizard(Wizard *wizard) { m_wizard = wizard; }
    IWizardContainer *getContainer() const;
    bool isCurrentPage() const;

    // The dialog shows or hides the page; pages may override to set focus.
    virtual void setVisible(bool visible);
    // Called when the dialog closes: releases what the page registered.
    virtual void dispose() { }

protected:
    void setControl(QWidget *control) { m_control = control; }

private:
    QString m_name;
    QString m_title;
    QString m_description;
    QPixmap m_image;
    QString m_message;
    std::optional<QString> m_errorMessage;
    bool m_complete = true;
    Wizard *m_wizard = nullptr;
    QPointer<WizardPage> m_previous;
    QPointer<QWidget> m_control;
};

} // namespace quillmere::platform
