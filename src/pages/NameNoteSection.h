#pragma once

#include <QObject>
#include <QPointer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include <functional>
#include <memory>
#include <optional>


namespace quillmere {

class AppFormPageBase;
class LookupItem;
class TextStateFocusListener;
class TextStateKeyListener;
class TextStateMouseListener;

namespace platform {
class ManagedForm;
} // namespace platform

// The section of a record's name and note on the record pages. Typing writes
// the trimmed name into the record (an emptied name as an empty text, which
// the field replaces by the stored name when it loses the focus) and the note
// as the record's note part: a blank note drops the part, typing into an
// empty note makes one. Every write is reported through `changed`.
class NameNoteSection : public QObject
{
    Q_OBJECT

public:
    static constexpr int NAME_LIMIT = 50;
    static constexpr int NOTE_LIMIT = 10000;

    struct Binding
    {
        std::function<std::optional<QString>()> name;
        std::function<void(std::optional<QString>)> setName;
        std::function<std::optional<QString>()> storedName;
        std::function<std::shared_ptr<LookupItem>()> note;
        std::function<void(std::shared_ptr<LookupItem>)> setNote;
        std::function<void()> changed;

        // The name and note of a record context's working copy; a blank name
        // gets the stored record's name back, and each write runs the
        // context's dirty test.
        template<typename Context>
        static Binding of(Context *context)
        {
            return {
                [context] { return context->getWorking()->getName(); },
                [context](std::optional<QString> name) {
                    context->getWorking()->setName(std::move(name));
                },
                [context] { return context->getStored()->getName(); },
                [context] { return context->getWorking()->getLookupItem(); },
                [context](std::shared_ptr<LookupItem> note) {
                    context->getWorking()->setLookupItem(std::move(note));
                },
                [context] { context->updateDirtyState(); },
            };
        }
    };

    NameNoteSection(AppFormPageBase &page, platform::ManagedForm *managedForm,
        const QString &title, const QString &nameLabel, Binding binding, int noteHeight,
        TextStateKeyListener *key, TextStateMouseListener *mouse, TextStateFocusListener *focus);

    QLineEdit *getNameText() const { return m_nameText; }
    QPlainTextEdit *getNoteText() const { return m_noteText; }

private:
    Binding m_binding;
    QPointer<QLineEdit> m_nameText;
    QPointer<QPlainTextEdit> m_noteText;
    bool m_updating = false;
};

} // namespace quillmere
