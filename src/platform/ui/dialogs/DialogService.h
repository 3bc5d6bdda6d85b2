#pragma once

#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace quillmere::platform {

// Message boxes and file choosers. Code that asks the user goes through the
// installed service rather than calling QMessageBox itself, so that tests can
// install a scripted service and no test ever blocks on a modal dialog.
// A null parent means the active window.
class DialogService
{
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~DialogService() = default;

    virtual void openInformation(QWidget *parent, const QString &title, const QString &message) = 0;
    virtual void openError(QWidget *parent, const QString &title, const QString &message) = 0;
    // OK / Cancel; true for OK.
    virtual bool openConfirm(QWidget *parent, const QString &title, const QString &message) = 0;
    // Yes / No; true for Yes.
    virtual bool openQuestion(QWidget *parent, const QString &title, const QString &message) = 0;
    // Yes / No / Cancel; closing the box counts as Cancel.
    virtual Answer openQuestionWithCancel(
        QWidget *parent, const QString &title, const QString &message)
        = 0;

    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> chooseOpenFile(
        QWidget *parent, const QString &title, const QString &directory, const QString &filter)
        = 0;
    virtual std::optional<QString> chooseSaveFile(
        QWidget *parent, const QString &title, const QString &directory, const QString &filter)
        = 0;
    virtual std::optional<QString> chooseDirectory(
        QWidget *parent, const QString &title, const QString &message, const QString &directory)
        = 0;

    // The installed service; the Qt one unless another was installed.
    static DialogService &instance();
    // Installs a service; null puts the Qt one back.
    static void setInstance(std::shared_ptr<DialogService> service);

protected:
    // The parent a dialog is shown over: the given one, else the active window.
    static QWidget *parentOrActive(QWidget *parent);
};

} // namespace quillmere::platform
