#pragma once

#include "platform/ui/dialogs/DialogService.h"

#include <QRect>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace quillmere::platform {

// A dialog service for tests: it records every dialog asked for and answers from
// a script instead of blocking. A question without a scripted answer is
// recorded as unanswered and gets the answer that changes nothing (Cancel, No,
// no path), so a forgotten script line shows up as a failed expectation rather
// than a hanging test.
//
// A dialog or wizard that is run is created and shown without a modal loop;
// its script line may fill its window (find the fields by object name, type,
// click Next), then Finish (or OK) or Cancel is pressed as a user would. A
// dialog the scripted ending did not close (a disabled Finish, a refused
// finish) is counted as unanswered and closed with CANCEL.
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
        Directory,
        Dialog,
        Text,
        Url
    };

    // Fills a dialog's window before its scripted ending.
    using DialogStep = std::function<void(QDialog &window)>;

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
    // The next dialog run: fill, then Finish (or OK); or fill, then Cancel. A
    // step that closes the dialog itself (another button) ends it there.
    void finishDialog(DialogStep fill = {});
    void cancelDialog(DialogStep fill = {});
    // The text typed into the next text input and confirmed; nothing = cancelled.
    // A text the validator refuses cannot be confirmed: the input is cancelled
    // and counted as unanswered.
    void answerText(std::optional<QString> text);

    void setScreenBounds(const QRect &bounds) { m_screenBounds = bounds; }
    void setOpenUrlResult(bool opened) { m_openUrlResult = opened; }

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
    int run(Dialog &dialog) override;
    int run(QDialog &dialog) override;
    std::optional<QString> askText(QWidget *parent, const QString &title, const QString &message,
        const QString &initialValue, const TextValidator &validator) override;
    // Recorded with the address as its message.
    bool openUrl(const QUrl &url) override;
    QRect screenBounds() const override { return m_screenBounds; }

private:
    struct DialogLine
    {
        DialogStep fill;
        bool finish;
    };
    struct TextLine
    {
        std::optional<QString> text;
    };
    using Line = std::variant<bool, Answer, std::optional<QString>, DialogLine, TextLine>;

    template<typename T>
    std::optional<T> next(Kind kind, const QString &title, const QString &message);
    std::optional<QString> path(Kind kind, const QString &title);

    void markUnanswered() { m_calls.back().answered = false; }

    std::deque<Line> m_script;
    std::vector<Call> m_calls;
    QRect m_screenBounds { 0, 0, 1600, 1000 };
    bool m_openUrlResult = true;
};

} // namespace quillmere::platform
