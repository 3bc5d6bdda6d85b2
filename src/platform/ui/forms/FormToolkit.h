#pragma once

#include "platform/ui/forms/FormColors.h"
#include "platform/ui/forms/LayoutData.h"

#include <QLayout>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quillmere::platform {

class FormText;
class ScrolledForm;
class Section;

// Makes the controls of forms. A control is made as a child of the given
// parent with the layout data given (none: the parent layout's default cell)
// and, when the parent has a layout, added to it, so that controls appear in
// the order they are made. The controls keep the look of the platform.
class FormToolkit
{
public:
    FormToolkit() = default;
    FormToolkit(const FormToolkit &) = delete;
    FormToolkit &operator=(const FormToolkit &) = delete;

    FormColors &getColors() { return m_colors; }

    ScrolledForm *createScrolledForm(QWidget *parent);
    QWidget *createComposite(QWidget *parent, const LayoutData &data = {});
    QLabel *createLabel(QWidget *parent, const QString &text, const LayoutData &data = {});
    QLineEdit *createText(QWidget *parent, const QString &value, const LayoutData &data = {});
    QPlainTextEdit *createMultiLineText(
        QWidget *parent, const QString &value, const LayoutData &data = {});
    QPushButton *createButton(QWidget *parent, const QString &text, const LayoutData &data = {});
    QCheckBox *createCheckBox(QWidget *parent, const QString &text, const LayoutData &data = {});
    // Radio buttons of one parent exclude each other.
    QRadioButton *createRadioButton(
        QWidget *parent, const QString &text, const LayoutData &data = {});
    Section *createSection(QWidget *parent, int style, const LayoutData &data = {});
    FormText *createFormText(QWidget *parent, bool trackFocus, const LayoutData &data = {});

    // Gives a form's heading the toolkit's heading look.
    void decorateFormHeading(ScrolledForm *form);

private:
    // Gives a control made in `parent` its layout data and puts it into the
    // parent's layout, when it has one.
    template<typename Control>
    static Control *addToLayout(QWidget *parent, Control *control, const LayoutData &data = {})
    {
        if (!data.isEmpty())
            setLayoutData(control, data);
        if (parent && parent->layout())
            parent->layout()->addWidget(control);
        return control;
    }

    FormColors m_colors;
};

} // namespace quillmere::platform
