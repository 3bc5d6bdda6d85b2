#pragma once

#include "platform/ui/viewers/ViewerFilter.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>

namespace quillmere {

namespace platform {
class ComboViewer;
}

// Keeps the entries of a choice list that belong to the entry chosen in the
// parent list: those whose parent id is the chosen entry's id. Without a
// chosen parent (nothing, or the empty entry) only the empty entry stays.
class ParentChoiceFilter final : public platform::ViewerFilter
{
public:
    using IdOf = std::function<std::optional<int32_t>(const platform::ObjectPtr &element)>;

    // parentIdOf reads an entry's parent id, idOf the chosen parent's id.
    ParentChoiceFilter(platform::ComboViewer *parentViewer, IdOf parentIdOf, IdOf idOf);

    bool select(const platform::StructuredViewer *viewer, const platform::ObjectPtr &parentElement,
        const platform::ObjectPtr &element) const override;

private:
    QPointer<platform::ComboViewer> m_parentViewer;
    IdOf m_parentIdOf;
    IdOf m_idOf;
};

} // namespace quillmere
