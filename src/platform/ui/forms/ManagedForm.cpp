#include "platform/ui/forms/ManagedForm.h"

#include "platform/ui/forms/FormEditor.h"
#include "platform/ui/forms/FormPage.h"
#include "platform/ui/forms/IFormPart.h"
#include "platform/ui/forms/IPartSelectionListener.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/workbench/SafeRunner.h"

#include <algorithm>

namespace quillmere::platform {

ManagedForm::ManagedForm(FormToolkit &toolkit, ScrolledForm *form)
    : m_toolkit(toolkit)
    , m_form(form)
{ }

ManagedForm::~ManagedForm()
{
    dispose();
}

void ManagedForm::addPart(std::shared_ptr<IFormPart> part)
{
    if (!part)
        return;
    m_parts.push_back(part);
    part->initialize(this);
}

void ManagedForm::removePart(const std::shared_ptr<IFormPart> &part)
{
    std::erase(m_parts, part);
}

void ManagedForm::fireSelectionChanged(IFormPart *source, const SelectionPtr &selection)
{
    const auto parts = m_parts;
    for (const auto &part : parts) {
        if (part.get() == source)
            continue;
        if (auto *listener = dynamic_cast<IPartSelectionListener *>(part.get()))
            SafeRunner::run(
                "form part selection", [&] { listener->selectionChanged(source, selection); });
    }
}

void ManagedForm::setInput(const ObjectPtr &input)
{
    m_input = input;
    for (const auto &part : std::vector(m_parts))
        part->setFormInput(input);
}

void ManagedForm::commit(bool onSave)
{
    for (const auto &part : std::vector(m_parts)) {
        if (part->isDirty())
            part->commit(onSave);
    }
}

void ManagedForm::refresh()
{
    for (const auto &part : std::vector(m_parts)) {
        if (part->isStale())
            part->refresh();
    }
}

bool ManagedForm::isDirty() const
{
    return std::any_of(
        m_parts.begin(), m_parts.end(), [](const auto &part) { return part->isDirty(); });
}

bool ManagedForm::isStale() const
{
    return std::any_of(
        m_parts.begin(), m_parts.end(), [](const auto &part) { return part->isStale(); });
}

void ManagedForm::dirtyStateChanged()
{
    if (m_container && m_container->getEditor())
        m_container->getEditor()->editorDirtyStateChanged();
}

void ManagedForm::staleStateChanged() { }

void ManagedForm::reflow(bool changed)
{
    if (m_form)
        m_form->reflow(changed);
}

void ManagedForm::setFocus()
{
    if (!m_parts.empty())
        m_parts.front()->setFocus();
}

void ManagedForm::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    for (const auto &part : std::vector(m_parts))
        SafeRunner::run("dispose form part", [&] { part->dispose(); });
}

} // namespace quillmere::platform
