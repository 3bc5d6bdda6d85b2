#pragma once

#include "platform/ui/workbench/PreferenceNode.h"

#include <QString>

#include <memory>

namespace quillmere::platform {

// The tree of preference pages the preference dialog shows. Nodes are found by
// path: the ids from the root down, joined by '/'.
class PreferenceManager
{
public:
    PreferenceManager();

    void addToRoot(std::unique_ptr<PreferenceNode> node);
    // Adds below the node at path; false when there is no such node.
    bool addTo(const QString &path, std::unique_ptr<PreferenceNode> node);
    PreferenceNode *find(const QString &path) const;
    // Takes the node at path out of the tree; null (and nothing changed) when absent.
    std::unique_ptr<PreferenceNode> remove(const QString &path);
    const PreferenceNode &getRoot() const { return m_root; }

private:
    PreferenceNode m_root;
};

} // namespace quillmere::platform
