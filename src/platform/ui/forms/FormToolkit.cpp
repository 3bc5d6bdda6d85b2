#include "platform/ui/forms/FormToolkit.h"

#include "platform/ui/forms/FormText.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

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

QPushButton *FormToolkit::createButton(QWidget *parent, const QString &text, ButtonKind kind)
{
    QAbstractButton *button = nullptr;
    switch (kind) {
    case ButtonKind::Push:
        button = new QPushButton(text, parent);
        break;
    case ButtonKind::Check:
    case ButtonKind::Radio: {
        // Check and radio buttons are push buttons that stay down, so that all
        // three kinds share one type; radio buttons of one parent exclude each other.
        auto *toggle = new QPushButton(text, parent);
        toggle->setCheckable(true);
        toggle->setAutoExclusive(kind == ButtonKind::Radio);
        button = toggle;
        break;
    }
    }
    addToLayout(parent, button);
    return static_cast<QPushButton *>(button);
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
