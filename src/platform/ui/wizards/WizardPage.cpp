#include "platform/ui/wizards/WizardPage.h"

#include "platform/ui/wizards/IWizardContainer.h"
#include "platform/ui/wizards/Wizard.h"

#include <QWidget>

namespace quillmere::platform {

WizardPage::WizardPage(const QString &pageName, const QString &title, const QPixmap &image)
    : m_name(pageName)
    , m_title(title)
    , m_image(image)
{ }

WizardPage::~WizardPage() = default;

IWizardContainer *WizardPage::getContainer() const
{
    return m_wizard ? m_wizard->getContainer() : nullptr;
}

bool WizardPage::isCurrentPage() const
{
    const IWizardContainer *container = getContainer();
    return container && container->getCurrentPage() == this;
}

void WizardPage::setTitle(const QString &title)
{
    m_title = title;
    if (isCurrentPage())
        getContainer()->updateTitleBar();
}

void WizardPage::setDescription(const QString &description)
{
    m_description = description;
    if (isCurrentPage())
        getContainer()->updateTitleBar();
}

void WizardPage::setImage(const QPixmap &image)
{
    m_image = image;
    if (isCurrentPage())
        getContainer()->updateTitleBar();
}

void WizardPage::setMessage(const QString &message)
{
    m_message = message;
    if (isCurrentPage())
        getContainer()->updateMessage();
}

void WizardPage::setErrorMessage(const std::optional<QString> &errorMessage)
{
    m_errorMessage = errorMessage;
    if (isCurrentPage())
        getContainer()->updateMessage();
}

void WizardPage::setPageComplete(bool complete)
{
    m_complete = complete;
    if (isCurrentPage())
        getContainer()->updateButtons();
}

WizardPage *WizardPage::getNextPage() const
{
    return m_wizard ? m_wizard->getNextPage(this) : nullptr;
}

WizardPage *WizardPage::getPreviousPage() const
{
    if (m_previous)
        return m_previous;
    return m_wizard ? m_wizard->getPreviousPage(this) : nullptr;
}

bool WizardPage::canFlipToNextPage() const
{
    return isPageComplete() && getNextPage() != nullptr;
}

void WizardPage::setVisible(bool visible)
{
    if (m_control)
        m_control->setVisible(visible);
}

} // namespace quillmere::platform
