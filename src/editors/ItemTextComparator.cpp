/*
 * Ranks two sub-items by key text and settles absent keys before any text is compared.
 */
#include "editors/ItemTextComparator.h"

#include "model/KeyedTextRecord.h"

namespace quillmere {

namespace {

std::optional<QString> keyOf(const platform::ObjectPtr &element)
{
    const auto *item = dynamic_cast<const KeyedTextRecord *>(element.get());
    return item ? item->getKeyText() : std::nullopt;
}

} // namespace

int ItemTextComparator::compare(const platform::StructuredViewer *, const platform::ObjectPtr &e1,
    const platform::ObjectPtr &e2) const
{
    const std::optional<QString> first = keyOf(e1);
    const std::optional<QString> second = keyOf(e2);
    // Two absent keys tie at 0, which keeps the ordering consistent; with only the first present
    // the result is 1, so the absent one leads.
    if (!first || !second)
        return first ? 1 : (second ? -1 : 0);
    const int result = first->compare(*second, Qt::CaseSensitive);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

} // namespace quillmere
