#pragma once

#include "platform/ui/dialogs/Dialog.h"

#include <QPixmap>
#include <QString>

#include <optional>

class QLabel;

namespace quillmere::platform {

// A dialog with a title area above its dialog area: a bold title, a message
// line and an image. An error message, while set, is shown in place of the
// message; clearing it shows the message again.
class TitleAreaDialog : public Dialog
{
    Q_OBJECT

public:
    enum class MessageType { None, Information, Warning, Error };

    explicit TitleAreaDialog(QWidget *parentShell);

    void setTitle(const QString &title);
    QString getTitle() const { return m_title; }
    void setMessage(const QString &message, MessageType type = MessageType::None);
    QString getMessage() const { return m_message; }
    // nullopt (or an empty text) clears the error message.
    void setErrorMessage(const std::optional<QString> &errorMessage);
    std::optional<QString> getErrorMessage() const { return m_errorMessage; }
    void setTitleImage(const QPixmap &image);

    // The text the message line shows now.
    QString getShownMessage() const;

protected:
    void createContents(QWidget *parent) override;

private:
    void showTitleArea();

    QString m_title;
    QString m_message;
    MessageType m_messageType = MessageType::None;
    std::optional<QString> m_errorMessage;
    QPixmap m_titleImage;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
    QLabel *m_imageLabel = nullptr;
};

} // namespace quillmere::platform
