#pragma once

#include "platform/ui/forms/Section.h"
#include "platform/ui/forms/IDetailsPage.h"

#include <QLabel>
#include <QPointer>


namespace quillmere {

// The details of one of a group's two lists in the record tree editor: the
// list's name, the group it belongs to and how many entries it holds.
class DetailGroupPage : public platform::IDetailsPage
{
public:
    void initialize(platform::ManagedForm *form) override { m_managedForm = form; }
    void createContents(QWidget *parent) override;
    void selectionChanged(platform::IFormPart *part, const platform::SelectionPtr &selection) override;
    void refresh() override { show(); }
    void setFocus() override { }
    void commit(bool onSave) override { (void)onSave; }
    bool isDirty() const override { return false; }
    bool isStale() const override { return false; }
    bool setFormInput(const platform::ObjectPtr &input) override
    {
        (void)input;
        return false;
    }
    void dispose() override { }

    QLabel *getTextLabel() const { return m_text; }

private:
    void show();

    platform::ManagedForm *m_managedForm = nullptr;
    platform::ObjectPtr m_selected;
    QPointer<platform::Section> m_section;
    QPointer<QLabel> m_text;
};

} // namespace quillmere
