#pragma once

#include "platform/ui/forms/IFormPart.h"
#include "platform/ui/forms/IPartSelectionListener.h"

#include <QPointer>
#include <QStackedWidget>

#include <map>
#include <memory>
#include <typeindex>

class QWidget;

namespace quillmere::platform {

class IDetailsPage;

// The details side of a master-details block: shows the page registered for
// the type of the element the master part selected (the element's own class),
// and nothing when the selection is empty or of a type without a page.
// Leaving a dirty page commits it first. Each page makes its contents in a
// holder of its own that has no layout yet, so that the page sets its own.
class DetailsPart : public IFormPart, public IPartSelectionListener
{
public:
    DetailsPart(ManagedForm *form, QWidget *parent);
    ~DetailsPart() override;

    void registerPage(std::type_index elementType, std::shared_ptr<IDetailsPage> page);
    template<typename Element>
    void registerPage(std::shared_ptr<IDetailsPage> page)
    {
        registerPage(std::type_index(typeid(Element)), std::move(page));
    }

    IDetailsPage *getCurrentPage() const { return m_current; }
    QStackedWidget *getControl() const { return m_stack; }

    void initialize(ManagedForm *form) override { m_form = form; }
    void dispose() override;
    bool isDirty() const override;
    void commit(bool onSave) override;
    bool setFormInput(const ObjectPtr &input) override;
    void setFocus() override;
    bool isStale() const override;
    void refresh() override;
    void selectionChanged(IFormPart *part, const SelectionPtr &selection) override;

private:
    struct Entry
    {
        std::shared_ptr<IDetailsPage> page;
        QPointer<QWidget> holder;
    };

    void showPage(Entry *entry);

    ManagedForm *m_form;
    QPointer<QStackedWidget> m_stack;
    QPointer<QWidget> m_empty;
    std::map<std::type_index, Entry> m_pages;
    IDetailsPage *m_current = nullptr;
};

} // namespace quillmere::platform
