#include "platform/ui/dialogs/ProgressMonitorDialog.h"

#include "platform/base/EventAdmin.h"
#include "platform/ui/workbench/IRunnableWithProgress.h"

#include <QApplication>
#include <QProgressBar>
#include <QProgressDialog>

#include <memory>

namespace quillmere::platform {

ProgressMonitorDialog::ProgressMonitorDialog(QWidget *parent)
    : m_parent(parent)
{ }

ProgressMonitorDialog::~ProgressMonitorDialog()
{
    delete m_dialog.data();
}

void ProgressMonitorDialog::run(bool, bool cancelable, IRunnableWithProgress &runnable)
{
    m_cancelable = cancelable;
    m_canceled = false;
    m_worked = 0;
    m_totalWork = 0;
    QWidget *parent = m_parent ? m_parent.data() : QApplication::activeWindow();
    auto dialog = std::make_unique<QProgressDialog>(parent);
    dialog->setObjectName(QStringLiteral("progressDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    auto *bar = new QProgressBar(dialog.get());
    bar->setObjectName(QStringLiteral("progressBar"));
    dialog->setBar(bar);
    m_bar = bar;
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    if (!cancelable)
        dialog->setCancelButton(nullptr);
    bar->setRange(0, 0);
    m_dialog = dialog.get();
    // The dialog goes however the task ends.
    struct Close
    {
        std::unique_ptr<QProgressDialog> &dialog;
        ~Close() { dialog.reset(); }
    } close { dialog };
    const EventAdmin::PostedEventHold hold;
    dialog->show();
    pump();
    runnable.run(*this);
}

void ProgressMonitorDialog::beginTask(const QString &name, int totalWork)
{
    m_taskName = name;
    m_totalWork = totalWork;
    m_worked = 0;
    if (m_bar) {
        m_bar->setRange(0, std::max(totalWork, 0));
        m_bar->setValue(0);
    }
    showLabel();
    pump();
}

void ProgressMonitorDialog::worked(int work)
{
    m_worked += work;
    if (m_bar && m_totalWork > 0)
        m_bar->setValue(std::min(m_worked, m_totalWork));
    pump();
}

void ProgressMonitorDialog::done()
{
    if (m_bar && m_totalWork > 0)
        m_bar->setValue(m_totalWork);
    pump();
}

void ProgressMonitorDialog::setTaskName(const QString &name)
{
    m_taskName = name;
    showLabel();
}

void ProgressMonitorDialog::subTask(const QString &name)
{
    m_subTask = name;
    showLabel();
}

bool ProgressMonitorDialog::isCanceled() const
{
    return m_canceled || (m_cancelable && m_dialog && m_dialog->wasCanceled());
}

void ProgressMonitorDialog::setCanceled(bool canceled)
{
    m_canceled = canceled;
}

void ProgressMonitorDialog::showLabel()
{
    if (m_dialog)
        m_dialog->setLabelText(
            m_subTask.isEmpty() ? m_taskName : m_taskName + QLatin1Char('\n') + m_subTask);
}

void ProgressMonitorDialog::pump()
{
    // Repaint and take the Cancel click; other input stays with the modal
    // dialog. Timers wait for the end of the task (Qt's Unix and GLib event
    // dispatchers leave them out of a pass with this flag), and the
    // EventAdmin holds its posted events while run() lives.
    QCoreApplication::processEvents(
        QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
}

} // namespace quillmere::platform
