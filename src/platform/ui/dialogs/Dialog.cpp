/*
 * Runs a dialog whose window is a DialogShell and whose result is m_returnCode. open() hands the
 * dialog to DialogService, while runBlocking() builds the window through create() and waits until
 * it is finished. Button clicks and the window's close requests pass through guarded(); the
 * standard handlers set the return code first and then call close(), which finishes the window.
 */
#include "platform/ui/dialogs/Dialog.h"

#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/workbench/SafeRunner.h"

#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace quillmere::platform {

namespace {

// The window of a Dialog: passes close requests (title bar, Escape) to the
// dialog object instead of closing on its own.
class DialogShell : public QDialog
{
public:
    DialogShell(QWidget *parent, std::function<void()> onCloseRequest)
        : QDialog(parent)
        , m_onCloseRequest(std::move(onCloseRequest))
    { }

    void finish(int code)
    {
        // While the flag is set, a reject or close event that comes out of done() goes to QDialog;
        // otherwise it would become a new close request in the middle of closing.
        m_closing = true;
        done(code);
        m_closing = false;
    }

    void reject() override
    {
        if (m_closing)
            QDialog::reject();
        else
            m_onCloseRequest();
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (m_closing) {
            QDialog::closeEvent(event);
            return;
        }
        // The window stays open unless the dialog object answers the request by calling close(),
        // which comes back through finish().
        event->ignore();
        m_onCloseRequest();
    }

private:
    std::function<void()> m_onCloseRequest;
    bool m_closing = false;
};

// Object names by which tests and scripts find the standard buttons.
QString buttonName(int id)
{
    switch (id) {
    case Dialog::OK_ID:
        return QStringLiteral("okButton");
    case Dialog::CANCEL_ID:
        return QStringLiteral("cancelButton");
    case Dialog::BACK_ID:
        return QStringLiteral("backButton");
    case Dialog::NEXT_ID:
        return QStringLiteral("nextButton");
    case Dialog::FINISH_ID:
        return QStringLiteral("finishButton");
    default:
        return QStringLiteral("button%1").arg(id);
    }
}

} // namespace

Dialog::Dialog(QWidget *parentShell)
    : m_parentShell(parentShell)
{ }

Dialog::~Dialog()
{
    delete m_shell.data();
}

void Dialog::guarded(const char *where, const std::function<void()> &step)
{
    SafeRunner::run(where, step);
}

void Dialog::create()
{
    if (m_created)
        return;
    // Set before the window is built, so that a nested call from one of the steps below does not
    // build a second one.
    m_created = true;
    auto *shell = new DialogShell(m_parentShell,
        [this]() { guarded("Closing the dialog", [this]() { handleShellCloseEvent(); }); });
    m_shell = shell;
    // Modal is only the starting state: configureShell() runs afterwards and may change it, and
    // runBlocking() checks the outcome.
    shell->setModal(true);
    configureShell(shell);
    createContents(shell);
    const QSize size = getInitialSize();
    // An invalid size leaves the sizing to Qt and the layout.
    if (size.isValid())
        shell->resize(size);
}

int Dialog::open()
{
    return DialogService::instance().run(*this);
}

int Dialog::runBlocking()
{
    create();
    // Without a window there is nothing to wait for, so the code set so far is returned.
    if (!m_shell)
        return m_returnCode;
    if (m_shell->isModal()) {
        m_shell->exec();
        return m_returnCode;
    }
    // A window that configureShell made non-modal still blocks its caller
    // until it is closed, but leaves the other windows usable.
    QEventLoop loop;
    connect(m_shell, &QDialog::finished, &loop, &QEventLoop::quit);
    // A window deleted without being finished would otherwise leave the loop running and the
    // caller blocked.
    connect(m_shell, &QObject::destroyed, &loop, &QEventLoop::quit);
    m_shell->show();
    loop.exec();
    return m_returnCode;
}

bool Dialog::close()
{
    if (auto *shell = static_cast<DialogShell *>(m_shell.data())) {
        // Relies on the return code being set already. Codes other than OK finish the window as
        // rejected, but runBlocking() returns m_returnCode itself, so a code of the dialog's own
        // still reaches the caller.
        shell->finish(m_returnCode == OK ? QDialog::Accepted : QDialog::Rejected);
        shell->hide();
    }
    return true;
}

QPushButton *Dialog::getButton(int id) const
{
    const auto found = m_buttons.find(id);
    return found == m_buttons.end() ? nullptr : found->second.data();
}

void Dialog::configureShell(QDialog *shell)
{
    (void)shell;
}

void Dialog::createContents(QWidget *parent)
{
    auto *layout = new QVBoxLayout(parent);
    // The stretch of 1 gives extra height to the dialog area; the button bar keeps its own.
    layout->addWidget(createDialogArea(parent), 1);
    layout->addWidget(createButtonBar(parent));
}

QWidget *Dialog::createDialogArea(QWidget *parent)
{
    return new QWidget(parent);
}

QWidget *Dialog::createButtonBar(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    // Added before the buttons, so that the free space lies to their left and they line up at the
    // right edge.
    layout->addStretch(1);
    createButtonsForButtonBar(bar);
    return bar;
}

void Dialog::createButtonsForButtonBar(QWidget *parent)
{
    createButton(parent, OK_ID, tr("OK"), true);
    createButton(parent, CANCEL_ID, tr("Cancel"), false);
}

QPushButton *Dialog::createButton(QWidget *parent, int id, const QString &label, bool defaultButton)
{
    auto *button = new QPushButton(label, parent);
    button->setObjectName(buttonName(id));
    // In a parent without a layout the button is still made and registered, but placing it is left
    // to the caller.
    if (parent->layout())
        parent->layout()->addWidget(button);
    // Push buttons in a QDialog are auto-default otherwise, and Enter would then press the focused
    // one instead of the chosen default.
    button->setAutoDefault(false);
    button->setDefault(defaultButton);
    connect(button, &QPushButton::clicked, this,
        [this, id]() { guarded("Dialog button", [this, id]() { buttonPressed(id); }); });
    // An id used twice leads getButton() to the later button; the earlier one stays in the window
    // and still works.
    m_buttons[id] = button;
    return button;
}

void Dialog::buttonPressed(int buttonId)
{
    // Other ids, such as BACK_ID or NEXT_ID, have no effect here and leave the dialog open.
    if (buttonId == OK_ID)
        okPressed();
    else if (buttonId == CANCEL_ID)
        cancelPressed();
}

void Dialog::okPressed()
{
    setReturnCode(OK);
    close();
}

void Dialog::cancelPressed()
{
    setReturnCode(CANCEL);
    close();
}

void Dialog::handleShellCloseEvent()
{
    // Closing by the title bar or Escape gives the same result as Cancel, but does not go through
    // cancelPressed().
    setReturnCode(CANCEL);
    close();
}

} // namespace quillmere::platform
