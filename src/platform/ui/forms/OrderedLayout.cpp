#include "platform/ui/forms/OrderedLayout.h"

namespace quillmere::platform {

OrderedLayout::OrderedLayout(QWidget *parent)
    : QLayout(parent)
{
    // The subclasses count their own margins; a top-level layout would
    // otherwise get the style's on top.
    setContentsMargins(0, 0, 0, 0);
}

OrderedLayout::~OrderedLayout() = default;

void OrderedLayout::addItem(QLayoutItem *item)
{
    if (!item)
        return;
    m_items.emplace_back(item);
    invalidate();
}

QLayoutItem *OrderedLayout::itemAt(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_items[static_cast<size_t>(index)].get();
}

QLayoutItem *OrderedLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    const auto position = m_items.begin() + index;
    QLayoutItem *item = position->release();
    m_items.erase(position);
    invalidate();
    return item;
}

int OrderedLayout::count() const
{
    return static_cast<int>(m_items.size());
}

std::vector<QLayoutItem *> OrderedLayout::shownItems() const
{
    std::vector<QLayoutItem *> shown;
    shown.reserve(m_items.size());
    for (const auto &item : m_items) {
        if (!item->isEmpty())
            shown.push_back(item.get());
    }
    return shown;
}

} // namespace quillmere::platform
