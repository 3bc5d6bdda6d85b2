/*
 * Walks the preference tree by '/'-joined ids to find, add or remove nodes, starting from a root
 * with an empty id that is never itself a result.
 */
#include "platform/ui/workbench/PreferenceManager.h"

#include <QStringList>

namespace quillmere::platform {

PreferenceManager::PreferenceManager()
    : m_root(QString(), QString(), {})
{ }

void PreferenceManager::addToRoot(std::unique_ptr<PreferenceNode> node)
{
    if (node)
        m_root.add(std::move(node));
}

bool PreferenceManager::addTo(const QString &path, std::unique_ptr<PreferenceNode> node)
{
    PreferenceNode *parent = find(path);
    if (!parent || !node)
        return false;
    parent->add(std::move(node));
    return true;
}

PreferenceNode *PreferenceManager::find(const QString &path) const
{
    // Empty parts are dropped, so "a//b" finds the same node as "a/b". An empty path gives null,
    // not the root, which is why addToRoot exists.
    const QStringList ids = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (ids.isEmpty())
        return nullptr;
    const PreferenceNode *node = &m_root;
    for (const QString &id : ids) {
        node = node->findSubNode(id);
        if (!node)
            return nullptr;
    }
    return const_cast<PreferenceNode *>(node);
}

std::unique_ptr<PreferenceNode> PreferenceManager::remove(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // For "a/b/c" the parent is found at "a/b" and "c" is removed from it; a path without a slash
    // is removed from the root.
    PreferenceNode *parent = slash < 0 ? &m_root : find(path.left(slash));
    if (!parent)
        return nullptr;
    return parent->remove(slash < 0 ? path : path.mid(slash + 1));
}

} // namespace quillmere::platform
