#pragma once

#include "platform/ui/workbench/IProgressMonitor.h"

#include <QPointer>
#include <QString>

class QProgressBar;
class QProgressDialog;
class QWidget;

namespace quillmere::platform {

class IRunnableWithProgress;

// Runs a task with a modal progress dialog over a window. The task runs on the
// user-interface thread; each report of progress repaints the dialog and, when
// cancelling is allowed, lets the user's Cancel reach the task through
// isCanceled. The program's own queued work waits until the task is over:
// timers do not fire in these passes and posted events of the EventAdmin are
// held. Qt's own queued calls (a single shot of 0 ms is one) still run: Qt has
// no public way to keep them back while the window system's input is read, so
// work that must wait goes through EventAdmin::postEvent. The dialog is gone
// when run returns, also when the task threw.
class ProgressMonitorDialog : public IProgressMonitor
{
public:
    explicit ProgressMonitorDialog(QWidget *parent);
    ~ProgressMonitorDialog() override;

    // fork is accepted for callers written against threaded runners; the task
    // always runs here, on this thread.
    void run(bool fork, bool cancelable, IRunnableWithProgress &runnable);

    void beginTask(const QString &name, int totalWork) override;
    void worked(int work) override;
    void done() override;
    void setTaskName(const QString &name) override;
    void subTask(const QString &name) override;
    bool isCanceled() const override;
    void setCanceled(bool canceled) override;

    const QString &getTaskName() const { return m_taskName; }
    int getWorked() const { return m_worked; }
    int getTotalWork() const { return m_totalWork; }

private:
    void showLabel();
    void pump();

    QPointer<QWidget> m_parent;
    QPointer<QProgressDialog> m_dialog;
    // Set directly: the dialog's own setValue runs every queued event when modal.
    QPointer<QProgressBar> m_bar;
    QString m_taskName;
    QString m_subTask;
    int m_totalWork = 0;
    int m_worked = 0;
    bool m_canceled = false;
    bool m_cancelable = false;
};

} // namespace quillmere::platform
