#include "platform/ui/workbench/ChoiceFieldSelectionListener.h"

#include "platform/ui/workbench/ComboFieldEditor.h"

#include <algorithm>

namespace quillmere::platform {

ChoiceFieldSelectionListener::ChoiceFieldSelectionListener(ComboFieldEditor *owner)
    : QObject(owner)
    , m_owner(owner)
{ }

QString ChoiceFieldSelectionListener::valueOf(
    const Entries &entries, int index, const QString &label)
{
    if (entries.empty())
        return {};
    if (index >= 0 && static_cast<std::size_t>(index) < entries.size()
        && entries[static_cast<std::size_t>(index)].first == label)
        return entries[static_cast<std::size_t>(index)].second;
    const auto match = std::find_if(entries.cbegin(), entries.cend(),
        [&label](const auto &entry) { return entry.first == label; });
    return match != entries.cend() ? match->second : entries.front().second;
}

void ChoiceFieldSelectionListener::widgetSelected() const
{
    if (m_owner)
        m_owner->fireValueChanged();
}

} // namespace quillmere::platform
