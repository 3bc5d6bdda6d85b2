#pragma once

#include "platform/base/Object.h"
#include "platform/ui/viewers/ElementList.h"
#include "platform/ui/viewers/ViewerSorter.h"
#include "workbench/ModelLabelProvider.h"

#include <functional>
#include <memory>

namespace quillmere {

// The empty first entry of a choice list: choosing it removes the choice.
class NoChoice final : public platform::Object
{
public:
    QString toString() const override { return {}; }
    // The one empty entry every choice list shares.
    static const std::shared_ptr<NoChoice> &instance();
    static bool is(const platform::ObjectPtr &element);
};

// Labels the records of a choice list as the record label provider does, and
// the empty entry with nothing.
class ChoiceLabelProvider final : public ModelLabelProvider
{
public:
    QString getText(const platform::ObjectPtr &element) const override;
    QIcon getImage(const platform::ObjectPtr &element) const override;
};

// Orders a choice list by its labels, the empty entry first.
class ChoiceSorter final : public platform::ViewerSorter
{
public:
    int category(const platform::ObjectPtr &element) const override;
};

// A viewer input of the empty entry followed by the elements the source gives
// at the time the viewer asks.
platform::ObjectPtr choiceInput(std::function<platform::ElementList()> source);

} // namespace quillmere
