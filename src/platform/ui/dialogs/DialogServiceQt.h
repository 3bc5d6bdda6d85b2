/*
 * Fills in the pure virtual functions of DialogService and holds no state of its own; askText() is
 * left to the base class, whose InputDialog comes back through run(Dialog &) here.
 */
#pragma once

#include "platform/ui/dialogs/DialogService.h"

namespace quillmere::platform {

// The dialog service of the running program: Qt's message boxes and file
// dialogs, dialogs run modally, addresses opened by the desktop.
class DialogServiceQt : public DialogService
{
public:
    void openInformation(QWidget *parent, const QString &title, const QString &message) override;
    void openError(QWidget *parent, const QString &title, const QString &message) override;
    bool openConfirm(QWidget *parent, const QString &title, const QString &message) override;
    bool openQuestion(QWidget *parent, const QString &title, const QString &message) override;
    Answer openQuestionWithCancel(
        QWidget *parent, const QString &title, const QString &message) override;
    std::optional<QString> chooseOpenFile(QWidget *parent, const QString &title,
        const QString &directory, const QString &filter) override;
    std::optional<QString> chooseSaveFile(QWidget *parent, const QString &title,
        const QString &directory, const QString &filter) override;
    std::optional<QString> chooseDirectory(QWidget *parent, const QString &title,
        const QString &message, const QString &directory) override;
    // Dialog is a QObject that holds a QDialog, not a QDialog itself, so the two overloads never
    // compete for an argument. Both have to be declared here: overriding one alone would hide the
    // other and leave the class abstract.
    int run(Dialog &dialog) override;
    int run(QDialog &dialog) override;
    bool openUrl(const QUrl &url) override;
    QRect screenBounds() const override;
};

} // namespace quillmere::platform
