#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QUrl;
class QWidget;

namespace quillmere::platform {

class Dialog;

// Message boxes, file choosers, text input, external addresses and the running
// of every dialog and wizard. Code that asks the user goes through the
// installed service rather than calling QMessageBox or exec() itself, so that
// tests can install a scripted service and no test ever blocks on a modal
// dialog. A null parent means the active window.
class DialogService
{
public:
    enum class Answer { Yes, No, Cancel };

    // Says what is wrong with a text, or nothing when the text is acceptable.
    using TextValidator = std::function<std::optional<QString>(const QString &text)>;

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

    // Runs a dialog or wizard until it closes; its return code (Dialog::OK or
    // Dialog::CANCEL). Dialog::open() comes here.
    virtual int run(Dialog &dialog) = 0;
    // Runs a plain Qt dialog until it closes; its result (QDialog::Accepted or Rejected).
    virtual int run(QDialog &dialog) = 0;

    // A one-line text; OK is possible only while the validator (if any) accepts
    // the text. Nothing when the user cancelled.
    virtual std::optional<QString> askText(QWidget *parent, const QString &title,
        const QString &message, const QString &initialValue, const TextValidator &validator);

    // Opens a web address in the desktop's browser; false when the address is
    // not an http or https address or nothing could open it.
    virtual bool openUrl(const QUrl &url) = 0;

    // The bounds of the screen that dialogs size themselves from.
    virtual QRect screenBounds() const = 0;

    // The installed service; the Qt one unless another was installed.
    static DialogService &instance();
    // Installs a service; null puts the Qt one back.
    static void setInstance(std::shared_ptr<DialogService> service);

protected:
    // The parent a dialog is shown over: the given one, else the active window.
    static QWidget *parentOrActive(QWidget *parent);
};

} // namespace quillmere::platform
