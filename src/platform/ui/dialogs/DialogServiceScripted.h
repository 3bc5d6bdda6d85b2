#pragma once

#include "platform/ui/dialogs/DialogService.h"

#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace quillmere::platform {

// A dialog service for tests: it records every dialog asked for and answers from
// a script instead of showing anything. A question without a scripted answer is
// recorded as unanswered and gets the answer that changes nothing (Cancel, No,
// no path), so a forgotten script line shows up as a failed expectation rather
// than a hanging test.
class DialogServiceScripted : public DialogService
{
public:
    enum class Kind {
        Information,
        Error,
        Confirm,
        Question,
        QuestionWithCancel,
        OpenFile,
        SaveFile,
        Directory
    };

    struct Call
    {
        Kind kind;
        QString title;
        QString message;
        bool answered;
    };

    // Installs a new scripted service as the instance and returns it.
    static std::shared_ptr<DialogServiceScripted> install();

    // Script lines, used in order: a yes/no (also OK/Cancel) answer, a three-way
    // answer, or a chosen path (nothing = cancelled).
    void answer(bool yes);
    void answer(Answer answer);
    void answerPath(std::optional<QString> path);

    const std::vector<Call> &calls() const { return m_calls; }
    int count(Kind kind) const;
    int unanswered() const;
    bool scriptUsedUp() const { return m_script.empty(); }
    void clear();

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

private:
    using Line = std::variant<bool, Answer, std::optional<QString>>;

    template<typename T>
    std::optional<T> next(Kind kind, const QString &title, const QString &message);
    std::optional<QString> path(Kind kind, const QString &title);

    std::deque<Line> m_script;
    std::vector<Call> m_calls;
};

} // namespace quillmere::platform
