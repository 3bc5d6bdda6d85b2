/*
 * Runs a wizard in a dialog: it has the wizard add its pages, stacks their controls and shows one
 * page at a time. Buttons lead to showPage, performFinish or performCancel, and m_currentPage is
 * the state from which the title, message and buttons are refreshed. A successful finish or an
 * accepted cancel sets the return code and then closes the dialog, which disposes the wizard's
 * pages once.
 */
#include "platform/ui/wizards/WizardDialog.h"

#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/wizards/Wizard.h"
#include "platform/ui/wizards/WizardPage.h"

#include <QPushButton>
#include <QStackedWidget>

#include <exception>

namespace quillmere::platform {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.WizardDialog");
    return logger;
}

} // namespace

WizardDialog::WizardDialog(QWidget *parentShell, Wizard *wizard)
    : TitleAreaDialog(parentShell)
    , m_wizard(wizard)
{
    // Set before the pages are added, so that they can already reach their container through the
    // wizard.
    m_wizard->setContainer(this);
}

WizardDialog::~WizardDialog()
{
    // The wizard may have been given another container since; that one is left in place.
    if (m_wizard && m_wizard->getContainer() == this)
        m_wizard->setContainer(nullptr);
}

void WizardDialog::configureShell(QDialog *shell)
{
    shell->setWindowTitle(m_wizard->getWindowTitle());
}

QSize WizardDialog::getInitialSize() const
{
    // The stacked pages ask for the room of the largest one, so no page is
    // clipped and a short wizard does not float in a large window; the screen
    // bounds it (the layout's minimum still wins over the screen).
    QSize size = getShell()->sizeHint().expandedTo(MINIMUM_SIZE);
    const QRect screen = DialogService::instance().screenBounds();
    // Each dimension is limited separately: a size of 1400 by 600 on a 1280 by 1024 screen becomes
    // 1280 by 600.
    if (screen.isValid())
        size = size.boundedTo(screen.size());
    return size;
}

void WizardDialog::createContents(QWidget *parent)
{
    TitleAreaDialog::createContents(parent);
    // Comes after the base class has built the contents, because showPage needs the page
    // container.
    showPage(m_wizard->getStartingPage());
}

QWidget *WizardDialog::createDialogArea(QWidget *parent)
{
    m_pageContainer = new QStackedWidget(parent);
    // The order matters: pages must be added before their controls are created, and controls must
    // exist before they can be stacked.
    m_wizard->addPages();
    m_wizard->createPageControls(m_pageContainer);
    for (WizardPage *page : m_wizard->getPages()) {
        // Being a child of the container is not enough; setCurrentWidget works only for widgets
        // added to the stack.
        if (QWidget *control = page->getControl())
            m_pageContainer->addWidget(control);
    }
    return m_pageContainer;
}

void WizardDialog::createButtonsForButtonBar(QWidget *parent)
{
    if (m_wizard->needsPreviousAndNextButtons()) {
        createButton(parent, BACK_ID, tr("< &Back"), false);
        createButton(parent, NEXT_ID, tr("&Next >"), false);
    }
    createButton(parent, FINISH_ID, tr("&Finish"), true);
    createButton(parent, CANCEL_ID, tr("Cancel"), false);
}

void WizardDialog::buttonPressed(int buttonId)
{
    switch (buttonId) {
    case BACK_ID:
        backPressed();
        break;
    case NEXT_ID:
        nextPressed();
        break;
    case FINISH_ID:
        finishPressed();
        break;
    case CANCEL_ID:
        cancelPressed();
        break;
    default:
        break;
    }
}

// Null and the page already shown are ignored, so backPressed can pass on a missing previous page
// unchecked.
void WizardDialog::showPage(WizardPage *page)
{
    if (!page || page == m_currentPage)
        return;
    if (m_currentPage)
        m_currentPage->setVisible(false);
    // Must be set before the update calls below, which all read the current page.
    m_currentPage = page;
    if (QWidget *control = page->getControl())
        m_pageContainer->setCurrentWidget(control);
    page->setVisible(true);
    updateTitleBar();
    updateMessage();
    updateButtons();
}

void WizardDialog::updateButtons()
{
    if (!m_currentPage)
        return;
    const bool canFinish = m_wizard->canFinish();
    const bool canFlip = m_currentPage->canFlipToNextPage();
    // Back and Next do not exist in a wizard that does not need them, hence the null checks.
    if (QPushButton *back = getButton(BACK_ID))
        back->setEnabled(m_currentPage->getPreviousPage() != nullptr);
    if (QPushButton *next = getButton(NEXT_ID)) {
        next->setEnabled(canFlip);
        // Finish is the default button whenever the wizard can finish; otherwise Next is, provided
        // the page can be left.
        next->setDefault(canFlip && !canFinish);
    }
    if (QPushButton *finish = getButton(FINISH_ID)) {
        finish->setEnabled(canFinish);
        finish->setDefault(canFinish);
    }
}

void WizardDialog::updateMessage()
{
    if (!m_currentPage)
        return;
    // The description stands in while the page has no message of its own.
    const QString message = m_currentPage->getMessage().isEmpty() ? m_currentPage->getDescription()
                                                                  : m_currentPage->getMessage();
    setMessage(message);
    setErrorMessage(m_currentPage->getErrorMessage());
}

void WizardDialog::updateTitleBar()
{
    if (!m_currentPage)
        return;
    setTitle(m_currentPage->getTitle());
    setTitleImage(m_currentPage->getImage().isNull() ? m_wizard->getDefaultPageImage()
                                                     : m_currentPage->getImage());
    updateMessage();
}

void WizardDialog::backPressed()
{
    if (m_currentPage)
        showPage(m_currentPage->getPreviousPage());
}

void WizardDialog::nextPressed()
{
    if (!m_currentPage)
        return;
    WizardPage *next = m_currentPage->getNextPage();
    if (!next)
        return;
    // Recorded before the page is shown, so that Back leads to the page the user came from, even
    // if the order of pages was not followed.
    next->setPreviousPage(m_currentPage);
    showPage(next);
}

void WizardDialog::finishPressed()
{
    bool finished = false;
    try {
        finished = m_wizard->performFinish();
    } catch (const std::exception &error) {
        LOG4CXX_ERROR(log(), "The wizard could not finish: " << error.what());
        // The dialog stays open with its pages undisposed, so the user can correct the input and
        // try again.
        setErrorMessage(tr("The wizard could not finish: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    if (!finished)
        return;
    setReturnCode(OK);
    close();
}

void WizardDialog::cancelPressed()
{
    if (!m_wizard->performCancel())
        return;
    setReturnCode(CANCEL);
    close();
}

void WizardDialog::handleShellCloseEvent()
{
    // Closing the window counts as Cancel, so the wizard can refuse that too.
    cancelPressed();
}

bool WizardDialog::close()
{
    // The flag is set before dispose runs, so neither a second close nor one made during disposal
    // disposes the pages again.
    if (!m_disposed) {
        m_disposed = true;
        m_wizard->dispose();
    }
    return TitleAreaDialog::close();
}

} // namespace quillmere::platform
