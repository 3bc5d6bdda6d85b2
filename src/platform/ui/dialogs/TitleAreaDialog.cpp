#include "platform/ui/dialogs/TitleAreaDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quillmere::platform {

TitleAreaDialog::TitleAreaDialog(QWidget *parentShell)
    : Dialog(parentShell)
{ }

void TitleAreaDialog::createContents(QWidget *parent)
{
    auto *layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *titleArea = new QFrame(parent);
    titleArea->setObjectName(QStringLiteral("titleArea"));
    titleArea->setAutoFillBackground(true);
    titleArea->setBackgroundRole(QPalette::Base);
    auto *titleLayout = new QGridLayout(titleArea);
    m_titleLabel = new QLabel(titleArea);
    QFont bold = m_titleLabel->font();
    bold.setBold(true);
    m_titleLabel->setFont(bold);
    m_messageLabel = new QLabel(titleArea);
    m_messageLabel->setWordWrap(true);
    m_imageLabel = new QLabel(titleArea);
    titleLayout->addWidget(m_titleLabel, 0, 0);
    titleLayout->addWidget(m_messageLabel, 1, 0);
    titleLayout->addWidget(m_imageLabel, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignTop);
    titleLayout->setColumnStretch(0, 1);
    layout->addWidget(titleArea);

    auto *separator = new QFrame(parent);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    layout->addWidget(separator);

    auto *body = new QWidget(parent);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->addWidget(createDialogArea(body), 1);
    bodyLayout->addWidget(createButtonBar(body));
    layout->addWidget(body, 1);

    showTitleArea();
}

void TitleAreaDialog::setTitle(const QString &title)
{
    m_title = title;
    showTitleArea();
}

void TitleAreaDialog::setMessage(const QString &message, MessageType type)
{
    m_message = message;
    m_messageType = type;
    showTitleArea();
}

void TitleAreaDialog::setErrorMessage(const std::optional<QString> &errorMessage)
{
    if (errorMessage && !errorMessage->isEmpty())
        m_errorMessage = errorMessage;
    else
        m_errorMessage.reset();
    showTitleArea();
}

void TitleAreaDialog::setTitleImage(const QPixmap &image)
{
    m_titleImage = image;
    showTitleArea();
}

QString TitleAreaDialog::getShownMessage() const
{
    return m_errorMessage ? *m_errorMessage : m_message;
}

void TitleAreaDialog::showTitleArea()
{
    if (!m_titleLabel)
        return;
    m_titleLabel->setText(m_title);
    m_messageLabel->setText(getShownMessage());
    const bool error = m_errorMessage.has_value() || m_messageType == MessageType::Error;
    QPalette palette = m_messageLabel->palette();
    palette.setColor(QPalette::WindowText,
        error ? QColor(Qt::darkRed) : m_titleLabel->palette().color(QPalette::WindowText));
    m_messageLabel->setPalette(palette);
    m_imageLabel->setPixmap(m_titleImage);
    m_imageLabel->setVisible(!m_titleImage.isNull());
}

} // namespace quillmere::platform
