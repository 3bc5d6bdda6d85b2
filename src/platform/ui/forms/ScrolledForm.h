#pragma once

#include <QIcon>
#include <QScrollArea>
#include <QString>

class QLabel;

namespace quillmere::platform {

// A form that scrolls: a heading with a title and an optional image, above a
// body that the form's content goes into.
class ScrolledForm : public QScrollArea
{
    Q_OBJECT

public:
    explicit ScrolledForm(QWidget *parent);

    void setText(const QString &text);
    QString getText() const;
    void setImage(const QIcon &image);
    QWidget *getBody() const { return m_body; }
    QWidget *getHead() const { return m_head; }

    // Lays the body out again after its content changed size.
    void reflow(bool changed);

private:
    QWidget *m_content;
    QWidget *m_head;
    QLabel *m_image;
    QLabel *m_title;
    QWidget *m_body;
};

} // namespace quillmere::platform
