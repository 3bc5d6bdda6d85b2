/*
 * Nests heading and body in one content widget that the scroll area scrolls. The heading starts
 * hidden, and the title and image setters decide whether it shows. Content goes into the body, and
 * reflow is to be called after its size changes.
 */
#include "platform/ui/forms/ScrolledForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quillmere::platform {

ScrolledForm::ScrolledForm(QWidget *parent)
    : QScrollArea(parent)
    , m_content(new QWidget(this))
    , m_head(new QWidget(m_content))
    , m_image(new QLabel(m_head))
    , m_title(new QLabel(m_head))
    , m_body(new QWidget(m_content))
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(m_content);
    auto *headLayout = new QHBoxLayout(m_head);
    headLayout->setContentsMargins(0, 0, 0, 0);
    headLayout->addWidget(m_image);
    headLayout->addWidget(m_title, 1);
    m_image->hide();
    QFont font = m_title->font();
    font.setBold(true);
    // A 10 point label font becomes 14 point.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    m_title->setFont(font);
    m_head->hide();
    layout->addWidget(m_head);
    layout->addWidget(m_body, 1);
    setWidget(m_content);
}

void ScrolledForm::setText(const QString &text)
{
    m_title->setText(text);
    m_head->setVisible(!text.isEmpty() || m_image->isVisible());
}

QString ScrolledForm::getText() const
{
    return m_title->text();
}

void ScrolledForm::setImage(const QIcon &image)
{
    m_image->setPixmap(image.pixmap(16, 16));
    m_image->setVisible(!image.isNull());
    // An empty icon hides the heading only if the title is empty too.
    m_head->setVisible(!image.isNull() || !m_title->text().isEmpty());
}

void ScrolledForm::reflow(bool changed)
{
    (void)changed;
    // Works from the inside out: the body's cached layout is dropped first, so that the content
    // widget is sized from fresh hints.
    if (QLayout *layout = m_body->layout())
        layout->invalidate();
    m_body->updateGeometry();
    m_content->adjustSize();
}

} // namespace quillmere::platform
