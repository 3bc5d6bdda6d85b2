#pragma once

#include "platform/ui/workbench/MenuContribution.h"

#include <vector>

namespace quillmere::platform {

// The table of menu and tool-bar contributions, in the order they were added.
// Windows build their menu bar and tool bar from it, and sites their context menus.
class MenuRegistry
{
public:
    void add(MenuContribution contribution) { m_entries.push_back(std::move(contribution)); }
    void add(const std::vector<MenuContribution> &table)
    {
        m_entries.insert(m_entries.end(), table.begin(), table.end());
    }

    // The entries placed at a location, in table order.
    std::vector<const MenuContribution *> at(const QString &location) const
    {
        std::vector<const MenuContribution *> found;
        for (const auto &entry : m_entries) {
            if (entry.location == location)
                found.push_back(&entry);
        }
        return found;
    }

    const std::vector<MenuContribution> &entries() const { return m_entries; }

private:
    std::vector<MenuContribution> m_entries;
};

} // namespace quillmere::platform
