/*
 * Builds a section with a name field and a note field and ties both to a record through the
 * binding's functions. The constructor fills the fields from the binding first and connects the
 * handlers last; from then on each edit goes to the record at once and is followed by changed().
 */
#include "pages/NameNoteSection.h"

#include "editors/AppFormPageBase.h"
#include "pages/NoteText.h"
#include "pages/RecordPageFields.h"
#include "platform/base/JavaText.h"
#include "platform/ui/dialogs/MultiLineTextLimit.h"
#include "platform/ui/forms/BlankRestoreFocusListener.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/Section.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quillmere {

// The page becomes the QObject parent and so deletes this object. The binding's functions are
// called without a test, so all those used here must be set.
NameNoteSection::NameNoteSection(AppFormPageBase &page, platform::ManagedForm *managedForm,
    const QString &title, const QString &nameLabel, Binding binding, int noteHeight,
    TextStateKeyListener *key, TextStateMouseListener *mouse, TextStateFocusListener *focus)
    : QObject(&page)
    , m_binding(std::move(binding))
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    platform::Section *section
        = page.createSection(managedForm, title, tr("The record's name and its note."));
    QWidget *client = section->getClient();
    auto *grid = new platform::GridLayout(client, 2);
    grid->setVerticalSpacing(10);

    m_updating = true;
    toolkit.createLabel(client, nameLabel + QLatin1Char(':'));
    m_nameText = toolkit.createText(
        client, m_binding.name().value_or(QString()), GridData(GridData::FILL_HORIZONTAL));
    m_nameText->setObjectName(QStringLiteral("nameText"));
    m_nameText->setMaxLength(NAME_LIMIT);

    toolkit.createLabel(client, tr("Note") + QLatin1Char(':'),
        GridData(GridData::BEGINNING, GridData::BEGINNING, false, false));
    GridData noteData(GridData::FILL_BOTH);
    noteData.heightHint = noteHeight;
    m_noteText = toolkit.createMultiLineText(client, NoteText::shown(m_binding.note()), noteData);
    m_noteText->setObjectName(QStringLiteral("noteText"));
    // QPlainTextEdit has no maximum length of its own, unlike the line edit above, so the limit is
    // attached separately.
    platform::MultiLineTextLimit::apply(m_noteText, NOTE_LIMIT);
    m_updating = false;

    // Copied so that the listener holds the function itself; it reads the stored name when called,
    // not the one present now.
    const auto storedName = m_binding.storedName;
    new platform::BlankRestoreFocusListener(
        m_nameText, [storedName] { return storedName().value_or(QString()); }, this);
    RecordPageFields::attachShared(m_nameText, key, mouse, focus);
    RecordPageFields::attachShared(m_noteText, key, mouse, focus);

    // Connected after the fields are filled and limited, so that building the section neither
    // writes to the record nor reports a change.
    connect(m_nameText, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_updating)
            return;
        m_binding.setName(platform::JavaText::trim(text));
        m_binding.changed();
    });
    connect(m_noteText, &QPlainTextEdit::textChanged, this, [this] {
        if (m_updating || !m_noteText)
            return;
        // The signal carries no text, so it is read from the widget and combined with the record's
        // current note.
        m_binding.setNote(NoteText::with(m_binding.note(), m_noteText->toPlainText()));
        m_binding.changed();
    });
}

} // namespace quillmere
