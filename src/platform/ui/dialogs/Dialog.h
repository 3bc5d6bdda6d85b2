#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>
#include <map>

class QPushButton;
class QWidget;

namespace quillmere::platform {

// A dialog built in steps that subclasses override: the dialog area and a
// button bar. create() builds the window, open() runs it through the dialog
// service until it closes and returns OK or CANCEL; a button press goes to
// buttonPressed. The window is modal unless configureShell says otherwise.
// Closing the window or pressing Escape counts as Cancel. The window belongs
// to the dialog object (and to the parent widget, should that go first).
class Dialog : public QObject
{
    Q_OBJECT

public:
    static constexpr int OK = 0;
    static constexpr int CANCEL = 1;

    // Button ids.
    static constexpr int OK_ID = 0;
    static constexpr int CANCEL_ID = 1;
    static constexpr int BACK_ID = 14;
    static constexpr int NEXT_ID = 15;
    static constexpr int FINISH_ID = 16;

    explicit Dialog(QWidget *parentShell);
    ~Dialog() override;

    void create();
    // Runs the dialog through the installed DialogService.
    int open();
    // Builds the window when needed, shows it and blocks until it closes. Only
    // the running program's dialog service calls this; everyone else calls open().
    int runBlocking();
    // Closes the window; open() then returns the return code.
    virtual bool close();

    int getReturnCode() const { return m_returnCode; }
    QDialog *getShell() const { return m_shell; }
    QPushButton *getButton(int id) const;

protected:
    virtual void configureShell(QDialog *shell);
    virtual QSize getInitialSize() const { return {}; }
    // The whole window content: by default the dialog area over the button bar.
    virtual void createContents(QWidget *parent);
    virtual QWidget *createDialogArea(QWidget *parent);
    virtual QWidget *createButtonBar(QWidget *parent);
    virtual void createButtonsForButtonBar(QWidget *parent);
    QPushButton *createButton(QWidget *parent, int id, const QString &label, bool defaultButton);

    virtual void buttonPressed(int buttonId);
    virtual void okPressed();
    virtual void cancelPressed();
    // The window is being closed by its close button or Escape.
    virtual void handleShellCloseEvent();

    void setReturnCode(int code) { m_returnCode = code; }

private:
    // Runs a button's or the window's handler so that no exception leaves it.
    void guarded(const char *where, const std::function<void()> &step);

    QWidget *m_parentShell;
    QPointer<QDialog> m_shell;
    std::map<int, QPointer<QPushButton>> m_buttons;
    int m_returnCode = OK;
    bool m_created = false;
};

} // namespace quillmere::platform
