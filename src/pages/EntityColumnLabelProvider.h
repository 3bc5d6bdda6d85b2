#pragma once

#include "platform/ui/viewers/ColumnLabelProvider.h"

#include <functional>
#include <memory>

namespace quillmere {

// The label provider of one table column: the text of one property of the
// row's element, as the property gives it. An absent element, or one of
// another class than the column's rows, shows no text; columns show no image.
class EntityColumnLabelProvider : public platform::ColumnLabelProvider
{
public:
    using TextFunction = std::function<QString(const platform::ObjectPtr &element)>;

    explicit EntityColumnLabelProvider(TextFunction text);

    // A column of Row elements showing the getter's text.
    template<typename Row>
    static std::shared_ptr<EntityColumnLabelProvider> of(QString (Row::*getter)() const)
    {
        return std::make_shared<EntityColumnLabelProvider>(
            [getter](const platform::ObjectPtr &element) {
                const auto *row = dynamic_cast<const Row *>(element.get());
                return row ? (row->*getter)() : QString();
            });
    }

    QString getText(const platform::ObjectPtr &element) const override;

private:
    TextFunction m_text;
};

} // namespace quillmere
