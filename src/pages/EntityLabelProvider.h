#pragma once

#include "platform/ui/viewers/LabelProvider.h"

#include <QString>

#include <functional>

namespace quillmere {

// The label provider of a list or combo of records: one text of the element,
// and the same shared image for every element (by its key in the program's
// image table). An absent element shows no text.
class EntityLabelProvider : public platform::LabelProvider
{
public:
    using TextFunction = std::function<QString(const platform::ObjectPtr &element)>;

    EntityLabelProvider(TextFunction text, QString imageKey);

    // Elements of class Record showing the getter's text (absent: empty).
    template<typename Record, typename Value>
    static std::shared_ptr<EntityLabelProvider> of(
        Value (Record::*getter)() const, QString imageKey)
    {
        return std::make_shared<EntityLabelProvider>(
            [getter](const platform::ObjectPtr &element) {
                const auto *record = dynamic_cast<const Record *>(element.get());
                return record ? QString((record->*getter)().value_or(QString())) : QString();
            },
            std::move(imageKey));
    }

    QString getText(const platform::ObjectPtr &element) const override;
    QIcon getImage(const platform::ObjectPtr &element) const override;

private:
    TextFunction m_text;
    QString m_imageKey;
};

} // namespace quillmere
