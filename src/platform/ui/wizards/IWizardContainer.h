#pragma once

class QWidget;

namespace quillmere::platform {

class WizardPage;

// What a wizard and its pages see of the dialog that shows them.
class IWizardContainer
{
public:
    virtual ~IWizardContainer() = default;

    virtual WizardPage *getCurrentPage() const = 0;
    virtual void showPage(WizardPage *page) = 0;
    // Re-reads the pages' completion and the wizard's canFinish.
    virtual void updateButtons() = 0;
    // Re-reads the current page's message, error message, title, description and image.
    virtual void updateMessage() = 0;
    virtual void updateTitleBar() = 0;
    virtual QWidget *getShell() const = 0;
};

} // namespace quillmere::platform
