#pragma once

#include "model/LookupItem.h"
#include "platform/base/JavaText.h"

#include <QString>

#include <memory>

namespace quillmere {

// The note that an item's text field edits: the text trimmed, kept in the
// item's own note (made for the first text), and no note for a blank text.
inline std::shared_ptr<LookupItem> noteForText(
    const std::shared_ptr<LookupItem> &current, const QString &text)
{
    const QString value = platform::JavaText::trim(text);
    if (value.isEmpty())
        return nullptr;
    if (current) {
        current->setName(value);
        return current;
    }
    auto note = std::make_shared<LookupItem>();
    note->setName(value);
    return note;
}

} // namespace quillmere
