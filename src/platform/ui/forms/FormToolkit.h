#pragma once

#include "platform/ui/forms/FormColors.h"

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

// Makes the flat controls of forms. A control is made as a child of the given
// parent and, when the parent has a layout, added to it, so that controls
// appear in the order they are made.
class FormToolkit
{
public:
    FormToolkit() = default;
    FormToolkit(const FormToolkit &) = delete;
    FormToolkit &operator=(const FormToolkit &) = delete;

    FormColors &getColors() { return m_colors; }

    ScrolledForm *createScrolledForm(QWidget *parent);
    QWidget *createComposite(QWidget *parent);
    QLabel *createLabel(QWidget *parent, const QString &text);
    QLineEdit *createText(QWidget *parent, const QString &value);
    QPlainTextEdit *createMultiLineText(QWidget *parent, const QString &value);
    QPushButton *createButton(QWidget *parent, const QString &text);
    QCheckBox *createCheckBox(QWidget *parent, const QString &text);
    // Radio buttons of one parent exclude each other.
    QRadioButton *createRadioButton(QWidget *parent, const QString &text);
    Section *createSection(QWidget *parent, int style);
    FormText *createFormText(QWidget *parent, bool trackFocus);

    // Gives a control made elsewhere (a viewer's table, say) the form look.
    void adapt(QWidget *control);
    // Marks a composite whose children get a drawn border.
    void paintBordersFor(QWidget *composite);
    // Gives a form's heading the toolkit's heading look.
    void decorateFormHeading(ScrolledForm *form);

private:
    // Puts a control made in `parent` into the parent's layout, when it has one.
    template<typename Control>
    static Control *addToLayout(QWidget *parent, Control *control)
    {
        if (parent && parent->layout())
            parent->layout()->addWidget(control);
        return control;
    }

    FormColors m_colors;
};

} // namespace quillmere::platform
