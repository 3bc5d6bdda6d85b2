#pragma once

#include "platform/ui/forms/FormPage.h"

#include <QPointer>

namespace quillmere {

namespace platform {
class ManagedForm;
class ScrolledForm;
class Section;
} // namespace platform

// Lays the owner's scrolled form out again when a section opens or closes.
class FormReflowExpansionListener
{
public:
    explicit FormReflowExpansionListener(platform::ScrolledForm *form);

    void operator()(bool expanded) const;

private:
    QPointer<platform::ScrolledForm> m_form;
};

// The base of the program's form pages: a form page that makes its sections
// the same way on every page.
class AppFormPageBase : public platform::FormPage
{
    Q_OBJECT

public:
    AppFormPageBase(platform::FormEditor *editor, const QString &id, const QString &title);

    // A section in the form's body with a title bar, a description and a
    // twistie, expanded, with an empty client composite made by the toolkit;
    // the caller gives the client its layout. Opening or closing the section
    // lays the form out again.
    platform::Section *createSection(
        platform::ManagedForm *managedForm, const QString &title, const QString &description);
};

} // namespace quillmere
