#include "platform/ui/dialogs/ProgressMonitorDialog.h"

#include "platform/ui/workbench/IRunnableWithProgress.h"

#include <QApplication>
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
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    if (!cancelable)
        dialog->setCancelButton(nullptr);
    dialog->setRange(0, 0);
    m_dialog = dialog.get();
    // The dialog goes however the task ends.
    struct Close
    {
        std::unique_ptr<QProgressDialog> &dialog;
        ~Close() { dialog.reset(); }
    } close { dialog };
    dialog->show();
    pump();
    runnable.run(*this);
}

void ProgressMonitorDialog::beginTask(const QString &name, int totalWork)
{
    m_taskName = name;
    m_totalWork = totalWork;
    m_worked = 0;
    if (m_dialog) {
        if (totalWork > 0)
            m_dialog->setRange(0, totalWork);
        else
            m_dialog->setRange(0, 0);
        m_dialog->setValue(0);
    }
    showLabel();
    pump();
}

void ProgressMonitorDialog::worked(int work)
{
    m_worked += work;
    if (m_dialog && m_totalWork > 0)
        m_dialog->setValue(std::min(m_worked, m_totalWork));
    pump();
}

void ProgressMonitorDialog::done()
{
    if (m_dialog && m_totalWork > 0)
        m_dialog->setValue(m_totalWork);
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
    // Repaint and take the Cancel click; other input stays with the modal dialog.
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
}

} // namespace quillmere::platform
