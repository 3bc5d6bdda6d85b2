/*
 * Keeps the lasting message and the error message apart and redraws the labels from them after
 * each change. Clearing the error therefore brings back the latest message and image, even if they
 * were set while the error covered them.
 */
#include "platform/ui/workbench/StatusLine.h"

#include <QLabel>
#include <QStatusBar>

namespace quillmere::platform {

StatusLine::StatusLine(QStatusBar *bar)
    : QObject(bar)
    , m_imageLabel(new QLabel(bar))
    , m_label(new QLabel(bar))
{
    m_imageLabel->setObjectName(QStringLiteral("statusImage"));
    m_imageLabel->hide();
    m_label->setObjectName(QStringLiteral("statusMessage"));
    bar->addWidget(m_imageLabel);
    bar->addWidget(m_label, 1);
}

void StatusLine::setMessage(const QString &message)
{
    // The null icon also clears an image left by an earlier message.
    setMessage(QIcon(), message);
}

void StatusLine::setMessage(const QIcon &image, const QString &message)
{
    m_image = image;
    m_message = message;
    update();
}

void StatusLine::setErrorMessage(const QString &message)
{
    m_errorMessage = message;
    update();
}

QString StatusLine::shownText() const
{
    return m_label ? m_label->text() : QString();
}

void StatusLine::update()
{
    // The bar owns the labels, so these pointers turn null when it deletes them.
    if (!m_label)
        return;
    const bool error = !m_errorMessage.isEmpty();
    if (m_imageLabel) {
        // An error hides the image too, but m_image keeps it for later.
        const bool showImage = !error && !m_image.isNull();
        m_imageLabel->setPixmap(showImage ? m_image.pixmap(16, 16) : QPixmap());
        m_imageLabel->setVisible(showImage);
    }
    m_label->setText(error ? m_errorMessage : m_message);
    m_label->setStyleSheet(error ? QStringLiteral("color: #b00020;") : QString());
}

} // namespace quillmere::platform
