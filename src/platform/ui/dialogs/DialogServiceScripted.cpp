/*
 * Plays the user's part in dialogs without blocking. The answer functions append lines to one
 * queue, and a question takes the front line through next(), which also logs the call and whether
 * it was answered. Dialogs that are run are really built and shown, then driven by clicking their
 * buttons, so their own enabling and validation rules apply. Because all questions share the
 * queue, lines must be added in the order in which the code under test will ask.
 */
#include "platform/ui/dialogs/DialogServiceScripted.h"

#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/InputDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace quillmere::platform {

namespace {

// Presses a button as the user would: only when it is there and enabled.
void press(QPushButton *button)
{
    if (button && button->isEnabled())
        button->click();
}

// The accepting button of a plain dialog's button box.
QPushButton *acceptButton(QDialog &window)
{
    for (auto *box : window.findChildren<QDialogButtonBox *>()) {
        for (QAbstractButton *button : box->buttons()) {
            // Qt gives a Yes button YesRole rather than AcceptRole, so a Yes/No box finds no
            // button here and run() falls back to accept().
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
                return qobject_cast<QPushButton *>(button);
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<DialogServiceScripted> DialogServiceScripted::install()
{
    auto service = std::make_shared<DialogServiceScripted>();
    setInstance(service);
    return service;
}

void DialogServiceScripted::answer(bool yes)
{
    m_script.emplace_back(yes);
}

void DialogServiceScripted::answer(Answer answer)
{
    m_script.emplace_back(answer);
}

void DialogServiceScripted::answerPath(std::optional<QString> path)
{
    m_script.emplace_back(std::move(path));
}

void DialogServiceScripted::finishDialog(DialogStep fill)
{
    m_script.emplace_back(DialogLine { std::move(fill), true });
}

void DialogServiceScripted::cancelDialog(DialogStep fill)
{
    m_script.emplace_back(DialogLine { std::move(fill), false });
}

void DialogServiceScripted::answerText(std::optional<QString> text)
{
    // Wrapped in TextLine because a bare optional<QString> is already a path line, and next()
    // tells lines apart by type alone.
    m_script.emplace_back(TextLine { std::move(text) });
}

int DialogServiceScripted::count(Kind kind) const
{
    return static_cast<int>(std::count_if(
        m_calls.begin(), m_calls.end(), [kind](const Call &call) { return call.kind == kind; }));
}

int DialogServiceScripted::unanswered() const
{
    return static_cast<int>(std::count_if(
        m_calls.begin(), m_calls.end(), [](const Call &call) { return !call.answered; }));
}

// Leaves the screen bounds and the openUrl() result as they were set.
void DialogServiceScripted::clear()
{
    m_calls.clear();
    m_script.clear();
}

// Takes the front line only if it holds a T; a line of another type stays in place and the call is
// logged as unanswered. With a path line in front, openConfirm() returns false without using it,
// and a later chooseOpenFile() still gets that path.
template<typename T>
std::optional<T> DialogServiceScripted::next(
    Kind kind, const QString &title, const QString &message)
{
    std::optional<T> value;
    if (!m_script.empty() && std::holds_alternative<T>(m_script.front())) {
        value = std::get<T>(m_script.front());
        m_script.pop_front();
    }
    m_calls.push_back(Call { kind, title, message, value.has_value() });
    return value;
}

std::optional<QString> DialogServiceScripted::path(Kind kind, const QString &title)
{
    // Two levels of optional: the outer is empty when no line matched, the inner when the script
    // chose to cancel. Both return nothing, but only the first is logged as unanswered.
    return next<std::optional<QString>>(kind, title, {}).value_or(std::nullopt);
}

void DialogServiceScripted::openInformation(QWidget *, const QString &title, const QString &message)
{
    m_calls.push_back(Call { Kind::Information, title, message, true });
}

void DialogServiceScripted::openError(QWidget *, const QString &title, const QString &message)
{
    m_calls.push_back(Call { Kind::Error, title, message, true });
}

bool DialogServiceScripted::openConfirm(QWidget *, const QString &title, const QString &message)
{
    return next<bool>(Kind::Confirm, title, message).value_or(false);
}

bool DialogServiceScripted::openQuestion(QWidget *, const QString &title, const QString &message)
{
    return next<bool>(Kind::Question, title, message).value_or(false);
}

DialogService::Answer DialogServiceScripted::openQuestionWithCancel(
    QWidget *, const QString &title, const QString &message)
{
    return next<Answer>(Kind::QuestionWithCancel, title, message).value_or(Answer::Cancel);
}

std::optional<QString> DialogServiceScripted::chooseOpenFile(
    QWidget *, const QString &title, const QString &, const QString &)
{
    return path(Kind::OpenFile, title);
}

std::optional<QString> DialogServiceScripted::chooseSaveFile(
    QWidget *, const QString &title, const QString &, const QString &)
{
    return path(Kind::SaveFile, title);
}

std::optional<QString> DialogServiceScripted::chooseDirectory(
    QWidget *, const QString &title, const QString &, const QString &)
{
    return path(Kind::Directory, title);
}

int DialogServiceScripted::run(Dialog &dialog)
{
    // The window has to exist before its title can be logged. The line is then taken before fill
    // runs, so a question asked from inside fill uses the lines after it.
    dialog.create();
    QDialog *window = dialog.getShell();
    const auto line
        = next<DialogLine>(Kind::Dialog, window ? window->windowTitle() : QString(), {});
    if (!window)
        return dialog.getReturnCode();
    window->show();
    if (line && line->fill)
        line->fill(*window);
    if (line && window->isVisible()) {
        if (line->finish)
            press(dialog.getButton(
                dialog.getButton(Dialog::FINISH_ID) ? Dialog::FINISH_ID : Dialog::OK_ID));
        else
            press(dialog.getButton(Dialog::CANCEL_ID));
    }
    if (!line || window->isVisible()) {
        if (line)
            markUnanswered();
        dialog.close();
        // A constant, because the return code starts out as OK and could read as success here.
        return Dialog::CANCEL;
    }
    return dialog.getReturnCode();
}

int DialogServiceScripted::run(QDialog &window)
{
    const auto line = next<DialogLine>(Kind::Dialog, window.windowTitle(), {});
    window.show();
    if (line && line->fill)
        line->fill(window);
    if (line && window.isVisible()) {
        // accept() is called directly only when there is no accepting button; a disabled one must
        // leave the window open, so that the run is not taken for a success.
        if (!line->finish)
            window.reject();
        else if (QPushButton *ok = acceptButton(window))
            press(ok);
        else
            window.accept();
    }
    if (!line || window.isVisible()) {
        if (line)
            markUnanswered();
        window.reject();
        window.hide();
        return QDialog::Rejected;
    }
    return window.result();
}

std::optional<QString> DialogServiceScripted::askText(QWidget *parent, const QString &title,
    const QString &message, const QString &initialValue, const TextValidator &validator)
{
    const auto line = next<TextLine>(Kind::Text, title, message);
    InputDialog dialog(parent, title, message, initialValue, validator);
    dialog.create();
    dialog.getShell()->show();
    if (line && line->text) {
        // Changing the text runs the dialog's validation through textChanged, so OK is already
        // enabled or disabled when it is pressed. With a validator that takes only digits, the
        // text 12a disables OK, the click is skipped, the window stays visible and nothing is
        // returned.
        dialog.getText()->setText(*line->text);
        press(dialog.getButton(Dialog::OK_ID));
        if (!dialog.getShell()->isVisible())
            return dialog.getValue();
        markUnanswered();
    }
    dialog.close();
    return std::nullopt;
}

bool DialogServiceScripted::openUrl(const QUrl &url)
{
    m_calls.push_back(Call { Kind::Url, {}, url.toString(), true });
    return m_openUrlResult;
}

} // namespace quillmere::platform
