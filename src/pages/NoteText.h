#pragma once

#include "model/LookupItem.h"
#include "pages/RecordPageFields.h"

#include <QString>

#include <memory>
#include <optional>

namespace quillmere {

// The note of a child record as its pages edit it: a trimmed text, where a
// blank text means no note at all.
class NoteText
{
public:
    NoteText() = delete;

    static QString shown(const std::shared_ptr<LookupItem> &note)
    {
        return note ? note->getName().value_or(QString()) : QString();
    }

    // The trimmed text, or nothing when it is blank.
    static std::optional<QString> value(const QString &text)
    {
        return RecordPageFields::trimmedOrAbsent(text);
    }

    // The note after the user typed `text`: none for a blank text, else the
    // current note (or a new one when there is none) holding the trimmed text.
    static std::shared_ptr<LookupItem> with(
        std::shared_ptr<LookupItem> current, const QString &text)
    {
        const std::optional<QString> note = value(text);
        if (!note)
            return nullptr;
        if (!current)
            current = std::make_shared<LookupItem>();
        current->setName(note);
        return current;
    }

    // A text for a record without a note attaches a new one; a text for one
    // with a note changes it; no text removes the note.
    template<typename Holder>
    static void apply(Holder &holder, const QString &text)
    {
        holder.setLookupItem(with(holder.getLookupItem(), text));
    }
};

} // namespace quillmere
