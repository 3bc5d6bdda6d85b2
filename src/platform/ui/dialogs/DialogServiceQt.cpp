/*
 * Shows real windows through Qt and turns their results into the plain values callers expect: a
 * bool, an Answer, an optional path or a return code. The message boxes, file choosers and run()
 * calls hold the caller until the user is done, while other events go on being processed, so state
 * the caller relies on may have changed on return. The windows need a QApplication and must be
 * opened on the GUI thread.
 */
#include "platform/ui/dialogs/DialogServiceQt.h"

#include "platform/base/Logger.h"
#include "platform/ui/dialogs/Dialog.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace quillmere::platform {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.DialogServiceQt");
    return logger;
}

// Qt's file choosers return an empty path when the user cancels; this turns it into nothing, so
// callers never take an empty path for a choice.
std::optional<QString> chosen(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace

void DialogServiceQt::openInformation(QWidget *parent, const QString &title, const QString &message)
{
    QMessageBox::information(parentOrActive(parent), title, message);
}

void DialogServiceQt::openError(QWidget *parent, const QString &title, const QString &message)
{
    QMessageBox::critical(parentOrActive(parent), title, message);
}

// Escape or the window's close button yields Cancel, the box's only reject button, and so false.
bool DialogServiceQt::openConfirm(QWidget *parent, const QString &title, const QString &message)
{
    return QMessageBox::question(parentOrActive(parent), title, message,
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        == QMessageBox::Ok;
}

bool DialogServiceQt::openQuestion(QWidget *parent, const QString &title, const QString &message)
{
    return QMessageBox::question(parentOrActive(parent), title, message,
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

DialogService::Answer DialogServiceQt::openQuestionWithCancel(
    QWidget *parent, const QString &title, const QString &message)
{
    switch (QMessageBox::question(parentOrActive(parent), title, message,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> DialogServiceQt::chooseOpenFile(
    QWidget *parent, const QString &title, const QString &directory, const QString &filter)
{
    return chosen(QFileDialog::getOpenFileName(parentOrActive(parent), title, directory, filter));
}

std::optional<QString> DialogServiceQt::chooseSaveFile(
    QWidget *parent, const QString &title, const QString &directory, const QString &filter)
{
    return chosen(QFileDialog::getSaveFileName(parentOrActive(parent), title, directory, filter));
}

std::optional<QString> DialogServiceQt::chooseDirectory(
    QWidget *parent, const QString &title, const QString &message, const QString &directory)
{
    // Qt's directory chooser has no message line; the title carries both.
    const QString caption = message.isEmpty() ? title : title + QStringLiteral(" - ") + message;
    return chosen(QFileDialog::getExistingDirectory(parentOrActive(parent), caption, directory));
}

// Must not call dialog.open(), which comes back to this function through the service and would
// recurse without end.
int DialogServiceQt::run(Dialog &dialog)
{
    return dialog.runBlocking();
}

int DialogServiceQt::run(QDialog &dialog)
{
    return dialog.exec();
}

bool DialogServiceQt::openUrl(const QUrl &url)
{
    // Only web addresses: a file or program address from outside input must not
    // start something on this machine.
    const QString scheme = url.scheme().toLower();
    // The scheme is compared as a whole, so file and mailto addresses are refused, as is one
    // without a scheme; the refusal is logged and the caller gets false.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        LOG4CXX_WARN(log(), "Not opening the address " << url.toString().toStdString());
        return false;
    }
    return QDesktopServices::openUrl(url);
}

// The primary screen's full area, including any part that a taskbar covers; a null rectangle when
// there is no screen.
QRect DialogServiceQt::screenBounds() const
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->geometry();
    return {};
}

} // namespace quillmere::platform
