/*
 * Puts one shared marker object ahead of the real elements of a choice list. The label provider
 * and the sorter recognise it by its type, through the same test, so it shows as blank and sorts
 * first.
 */
#include "pages/ChoiceList.h"

#include "platform/ui/viewers/ListInput.h"

#include <QIcon>

namespace quillmere {

const std::shared_ptr<NoChoice> &NoChoice::instance()
{
    static const auto empty = std::make_shared<NoChoice>();
    return empty;
}

bool NoChoice::is(const platform::ObjectPtr &element)
{
    // A null element is not the marker, since dynamic_cast on null gives null.
    return dynamic_cast<const NoChoice *>(element.get()) != nullptr;
}

QString ChoiceLabelProvider::getText(const platform::ObjectPtr &element) const
{
    return NoChoice::is(element) ? QString() : ModelLabelProvider::getText(element);
}

QIcon ChoiceLabelProvider::getImage(const platform::ObjectPtr &element) const
{
    return NoChoice::is(element) ? QIcon() : ModelLabelProvider::getImage(element);
}

int ChoiceSorter::category(const platform::ObjectPtr &element) const
{
    return NoChoice::is(element) ? 0 : 1;
}

platform::ObjectPtr choiceInput(std::function<platform::ElementList()> source)
{
    // The source is called afresh at each request; without one the list holds just the marker.
    return std::make_shared<platform::ListInput>([source = std::move(source)] {
        platform::ElementList elements { NoChoice::instance() };
        if (source) {
            const platform::ElementList more = source();
            elements.insert(elements.end(), more.begin(), more.end());
        }
        return elements;
    });
}

} // namespace quillmere
