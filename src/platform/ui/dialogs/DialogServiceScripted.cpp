#include "platform/ui/dialogs/DialogServiceScripted.h"

#include <algorithm>

namespace quillmere::platform {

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

void DialogServiceScripted::clear()
{
    m_calls.clear();
    m_script.clear();
}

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

} // namespace quillmere::platform
