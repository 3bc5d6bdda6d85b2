#pragma once

#include "platform/ui/dialogs/TitleAreaDialog.h"
#include "platform/ui/wizards/IWizardContainer.h"

#include <QDialog>

class QStackedWidget;

namespace quillmere::platform {

class Wizard;

// Shows a wizard's pages one at a time with Back, Next, Finish and Cancel.
// Every page's control is created when the dialog opens, and the window takes
// the size the largest page asks for. Enter presses Next or Finish, whichever
// is the default; Escape cancels. Finish runs the
// wizard's performFinish: true closes the dialog with OK; false keeps it open,
// and so does an exception, whose message the title area then shows. Cancel
// closes with CANCEL when performCancel agrees. The caller owns the wizard.
class WizardDialog : public TitleAreaDialog, public IWizardContainer
{
    Q_OBJECT

public:
    // The smallest initial size, whatever the pages ask for.
    static constexpr QSize MINIMUM_SIZE { 480, 260 };

    WizardDialog(QWidget *parentShell, Wizard *wizard);
    ~WizardDialog() override;

    Wizard *getWizard() const { return m_wizard; }

    WizardPage *getCurrentPage() const override { return m_currentPage; }
    void showPage(WizardPage *page) override;
    void updateButtons() override;
    void updateMessage() override;
    void updateTitleBar() override;
    QDialog *getShell() const override { return Dialog::getShell(); }

    bool close() override;

protected:
    void configureShell(QDialog *shell) override;
    QSize getInitialSize() const override;
    void createContents(QWidget *parent) override;
    QWidget *createDialogArea(QWidget *parent) override;
    void createButtonsForButtonBar(QWidget *parent) override;
    void buttonPressed(int buttonId) override;
    void cancelPressed() override;
    void handleShellCloseEvent() override;

    void backPressed();
    void nextPressed();
    // The fixed frame around the wizard's performFinish.
    void finishPressed();

private:
    Wizard *m_wizard;
    WizardPage *m_currentPage = nullptr;
    QStackedWidget *m_pageContainer = nullptr;
    bool m_disposed = false;
};

} // namespace quillmere::platform
