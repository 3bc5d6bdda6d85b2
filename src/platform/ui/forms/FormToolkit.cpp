#include "platform/ui/forms/FormToolkit.h"

#include "platform/ui/forms/FormText.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quillmere::platform {

ScrolledForm *FormToolkit::createScrolledForm(QWidget *parent)
{
    return addToLayout(parent, new ScrolledForm(parent));
}

QWidget *FormToolkit::createComposite(QWidget *parent)
{
    return addToLayout(parent, new QWidget(parent));
}

QLabel *FormToolkit::createLabel(QWidget *parent, const QString &text)
{
    return addToLayout(parent, new QLabel(text, parent));
}

QLineEdit *FormToolkit::createText(QWidget *parent, const QString &value)
{
    return addToLayout(parent, new QLineEdit(value, parent));
}

QPlainTextEdit *FormToolkit::createMultiLineText(QWidget *parent, const QString &value)
{
    return addToLayout(parent, new QPlainTextEdit(value, parent));
}

QPushButton *FormToolkit::createButton(QWidget *parent, const QString &text)
{
    return addToLayout(parent, new QPushButton(text, parent));
}

QCheckBox *FormToolkit::createCheckBox(QWidget *parent, const QString &text)
{
    return addToLayout(parent, new QCheckBox(text, parent));
}

QRadioButton *FormToolkit::createRadioButton(QWidget *parent, const QString &text)
{
    return addToLayout(parent, new QRadioButton(text, parent));
}

Section *FormToolkit::createSection(QWidget *parent, int style)
{
    return addToLayout(parent, new Section(parent, style));
}

FormText *FormToolkit::createFormText(QWidget *parent, bool trackFocus)
{
    auto *text = new FormText(parent);
    text->setFocusPolicy(trackFocus ? Qt::StrongFocus : Qt::NoFocus);
    return addToLayout(parent, text);
}

void FormToolkit::adapt(QWidget *control)
{
    if (control)
        control->setProperty("formControl", true);
}

void FormToolkit::paintBordersFor(QWidget *composite)
{
    if (composite)
        composite->setProperty("formBorders", true);
}

void FormToolkit::decorateFormHeading(ScrolledForm *form)
{
    if (!form)
        return;
    form->getHead()->setAutoFillBackground(true);
    form->getHead()->setBackgroundRole(QPalette::AlternateBase);
}

} // namespace quillmere::platform
