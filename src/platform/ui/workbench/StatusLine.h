#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QStatusBar;

namespace quillmere::platform {

// The window's status line: one lasting message, and an error message that
// covers it while set.
class StatusLine : public QObject
{
    Q_OBJECT

public:
    explicit StatusLine(QStatusBar *bar);

    void setMessage(const QString &message);
    void setErrorMessage(const QString &message);
    const QString &getMessage() const { return m_message; }
    const QString &getErrorMessage() const { return m_errorMessage; }
    // What the line shows now.
    QString shownText() const;

private:
    void update();

    QPointer<QLabel> m_label;
    QString m_message;
    QString m_errorMessage;
};

} // namespace quillmere::platform
