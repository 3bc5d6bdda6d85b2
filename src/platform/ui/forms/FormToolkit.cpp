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

QWidget *FormToolkit::createComposite(QWidget *parent, const LayoutData &data)
{
    return addToLayout(parent, new QWidget(parent), data);
}

QLabel *FormToolkit::createLabel(QWidget *parent, const QString &text, const LayoutData &data)
{
    auto *label = new QLabel(text, parent);
    // A label that fills a tall cell (beside a note, say) reads from its top.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return addToLayout(parent, label, data);
}

QLineEdit *FormToolkit::createText(QWidget *parent, const QString &value, const LayoutData &data)
{
    return addToLayout(parent, new QLineEdit(value, parent), data);
}

QPlainTextEdit *FormToolkit::createMultiLineText(
    QWidget *parent, const QString &value, const LayoutData &data)
{
    return addToLayout(parent, new QPlainTextEdit(value, parent), data);
}

QPushButton *FormToolkit::createButton(QWidget *parent, const QString &text, const LayoutData &data)
{
    return addToLayout(parent, new QPushButton(text, parent), data);
}

QCheckBox *FormToolkit::createCheckBox(QWidget *parent, const QString &text, const LayoutData &data)
{
    return addToLayout(parent, new QCheckBox(text, parent), data);
}

QRadioButton *FormToolkit::createRadioButton(
    QWidget *parent, const QString &text, const LayoutData &data)
{
    return addToLayout(parent, new QRadioButton(text, parent), data);
}

Section *FormToolkit::createSection(QWidget *parent, int style, const LayoutData &data)
{
    return addToLayout(parent, new Section(parent, style), data);
}

FormText *FormToolkit::createFormText(QWidget *parent, bool trackFocus, const LayoutData &data)
{
    auto *text = new FormText(parent);
    text->setFocusPolicy(trackFocus ? Qt::StrongFocus : Qt::NoFocus);
    return addToLayout(parent, text, data);
}

void FormToolkit::decorateFormHeading(ScrolledForm *form)
{
    if (!form)
        return;
    form->getHead()->setAutoFillBackground(true);
    form->getHead()->setBackgroundRole(QPalette::AlternateBase);
}

} // namespace quillmere::platform
