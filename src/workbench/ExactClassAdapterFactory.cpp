/*
 * Answers adapter requests by comparing the object's runtime type with the rows in order, so the
 * first row for a type wins. A null object, an unlisted class or another adapter type yields null.
 */
#include "workbench/ExactClassAdapterFactory.h"

#include "platform/ui/viewers/IWorkbenchAdapter.h"
#include "workbench/RecordNodeWorkbenchAdapter.h"

namespace quillmere {

ExactClassAdapterFactory::ExactClassAdapterFactory(std::vector<Row> rows)
    : m_rows(std::move(rows))
    , m_recordAdapter(std::make_shared<RecordNodeWorkbenchAdapter>())
    , m_generalAdapter(std::make_shared<NodeWorkbenchAdapter>())
{ }

platform::ObjectPtr ExactClassAdapterFactory::getAdapter(
    const platform::Object *adaptable, std::type_index adapterType) const
{
    if (!adaptable || adapterType != std::type_index(typeid(platform::IWorkbenchAdapter)))
        return nullptr;
    // Dereferencing makes typeid report the dynamic class, not Object; on a null pointer it would
    // throw, hence the earlier check.
    const std::type_index type(typeid(*adaptable));
    for (const auto &[nodeType, adapter] : m_rows) {
        if (nodeType == type) {
            if (adapter == Adapter::Record)
                return m_recordAdapter;
            return m_generalAdapter;
        }
    }
    return nullptr;
}

std::vector<std::type_index> ExactClassAdapterFactory::getAdapterList() const
{
    return { std::type_index(typeid(platform::IWorkbenchAdapter)) };
}

} // namespace quillmere
