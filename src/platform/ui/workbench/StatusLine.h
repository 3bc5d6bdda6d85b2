#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QStatusBar;

namespace quillmere::platform {

// The window's status line: one lasting message with an optional image, and
// an error message that covers it while set.
class StatusLine : public QObject
{
    Q_OBJECT

public:
    explicit StatusLine(QStatusBar *bar);

    void setMessage(const QString &message);
    // The message with an image before it; a null icon shows none.
    void setMessage(const QIcon &image, const QString &message);
    void setErrorMessage(const QString &message);
    const QString &getMessage() const { return m_message; }
    const QIcon &getImage() const { return m_image; }
    const QString &getErrorMessage() const { return m_errorMessage; }
    // What the line shows now.
    QString shownText() const;

private:
    void update();

    QPointer<QLabel> m_imageLabel;
    QPointer<QLabel> m_label;
    QIcon m_image;
    QString m_message;
    QString m_errorMessage;
};

} // namespace quillmere::platform
