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

void FormToolkit::addToLayout(QWidget *parent, QWidget *control)
{
    if (parent && parent->layout())
        parent->layout()->addWidget(control);
}

ScrolledForm *FormToolkit::createScrolledForm(QWidget *parent)
{
    auto *form = new ScrolledForm(parent);
    addToLayout(parent, form);
    return form;
}

QWidget *FormToolkit::createComposite(QWidget *parent)
{
    auto *composite = new QWidget(parent);
    addToLayout(parent, composite);
    return composite;
}

QLabel *FormToolkit::createLabel(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    addToLayout(parent, label);
    return label;
}

QLineEdit *FormToolkit::createText(QWidget *parent, const QString &value)
{
    auto *text = new QLineEdit(value, parent);
    addToLayout(parent, text);
    return text;
}

QPlainTextEdit *FormToolkit::createMultiLineText(QWidget *parent, const QString &value)
{
    auto *text = new QPlainTextEdit(value, parent);
    addToLayout(parent, text);
    return text;
}

QPushButton *FormToolkit::createButton(QWidget *parent, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    addToLayout(parent, button);
    return button;
}

QCheckBox *FormToolkit::createCheckBox(QWidget *parent, const QString &text)
{
    auto *button = new QCheckBox(text, parent);
    addToLayout(parent, button);
    return button;
}

QRadioButton *FormToolkit::createRadioButton(QWidget *parent, const QString &text)
{
    auto *button = new QRadioButton(text, parent);
    addToLayout(parent, button);
    return button;
}

Section *FormToolkit::createSection(QWidget *parent, int style)
{
    auto *section = new Section(parent, style);
    addToLayout(parent, section);
    return section;
}

FormText *FormToolkit::createFormText(QWidget *parent, bool trackFocus)
{
    auto *text = new FormText(parent);
    text->setFocusPolicy(trackFocus ? Qt::StrongFocus : Qt::NoFocus);
    addToLayout(parent, text);
    return text;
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
