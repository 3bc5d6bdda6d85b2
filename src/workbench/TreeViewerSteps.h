#pragma once

#include "platform/base/Object.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace quillmere {

namespace platform {
class TreeViewer;
}

// The viewer steps that the record views' synchronisers take after changing
// their trees. Each does nothing without a viewer, so that a tree can be kept
// before its viewer exists.
class TreeViewerSteps
{
public:
    TreeViewerSteps() = delete;

    // Adds `added` under `parent`, then expands and selects `shown` with reveal.
    static void add(platform::TreeViewer *viewer, const platform::ObjectPtr &parent,
        const platform::ObjectPtr &added, const platform::ObjectPtr &shown);
    static void remove(platform::TreeViewer *viewer, const platform::ObjectPtr &element);
    static void refresh(platform::TreeViewer *viewer, const platform::ObjectPtr &element);
    static void setInput(platform::TreeViewer *viewer, const platform::ObjectPtr &input);

    // The id of a record given to a change, logged when absent.
    static std::optional<int32_t> idOf(
        const std::optional<int32_t> &id, const char *className, const QString &action);
};

} // namespace quillmere
