/*
 * Supplies the dated-item specifics to a list page whose base class handles the list and the
 * selection. createDetailSections builds two date fields and three text fields, fillDetails loads
 * the selected item into them, and dateEdited and textEdited write each change straight back and
 * then update the dirty state. The texts are addressed by numbers 1 to 3, which map to the item's
 * three lookups through a pair of accessor tables. Two flags record whether each date was empty,
 * which decides whether a newly picked date is replaced by a default.
 */
#include "pages/EntryDatesPage.h"

#include "pages/LookupNoteText.h"
#include "pages/SharedTextTable.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/forms/TableWrapData.h"
#include "platform/ui/forms/TableWrapLayout.h"
#include "wizards/DatesItemWizard.h"

#include <QCoreApplication>
#include <QLabel>

namespace quillmere {

namespace {

// The page class declares no Q_OBJECT, so tr() would search under a base class's context. The
// context here has to match the one in the QT_TRANSLATE_NOOP markers, or the lookup finds nothing.
QString translated(const char *text)
{
    return QCoreApplication::translate("EntryDatesPage", text);
}

// The colon is added after translation, so the marked strings must not contain one.
QString labelText(const char *text)
{
    return translated(text) + QLatin1Char(':');
}

constexpr int TEXT_HEIGHT = 60;

using Getter = const std::shared_ptr<LookupItem> &(EntryLookupSetItem::*)() const;
using Setter = void (EntryLookupSetItem::*)(std::shared_ptr<LookupItem>);
// Entry i belongs to text number i + 1. Getters and setters must keep the same order, or a text
// would be read from one lookup and written to another.
const Getter NOTE_GETTERS[3] = { &EntryLookupSetItem::getFirstLookup,
    &EntryLookupSetItem::getSecondLookup, &EntryLookupSetItem::getThirdLookup };
const Setter NOTE_SETTERS[3] = { &EntryLookupSetItem::setFirstLookup,
    &EntryLookupSetItem::setSecondLookup, &EntryLookupSetItem::setThirdLookup };

} // namespace

// The base receives the record's list accessors as member pointers and works on the entry's items
// through them. translated() is a free function, so it can be called before the base is
// constructed.
EntryDatesPage::EntryDatesPage(platform::FormEditor *editor, RecordQueryHelper *context,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : PositionedItemListPage(editor, context, keyListener, mouseListener, focusListener,
          AppConstants::ENTRY_PAGE_DATES, translated(QT_TRANSLATE_NOOP("EntryDatesPage", "Dates")),
          { &EntryRecord::getLookupSetItems, &EntryRecord::setLookupSetItems, "lookupSetItems",
              AppConstants::DATES_ITEM_NAME, SharedTextTable::IMAGE_NODE_DATE })
{ }

// Maps 1 to 3 onto array positions 0 to 2; other numbers give null, as does a text that is not yet
// built or already destroyed.
QPlainTextEdit *EntryDatesPage::getText(int number) const
{
    return number >= 1 && number <= 3 ? m_texts[static_cast<std::size_t>(number - 1)] : nullptr;
}

std::unique_ptr<EntryDatesPage::Wizard> EntryDatesPage::createWizard() const
{
    return std::make_unique<DatesItemWizard>(getRecord());
}

QString EntryDatesPage::formText() const
{
    return translated(QT_TRANSLATE_NOOP("EntryDatesPage", "Entry"))
        + QLatin1String(AppConstants::ENTRY_NAME_SEPARATOR)
        + translated(QT_TRANSLATE_NOOP("EntryDatesPage", "Dated Items"));
}

QString EntryDatesPage::listTitle() const
{
    return translated(QT_TRANSLATE_NOOP("EntryDatesPage", "Dated Items"));
}

QString EntryDatesPage::listDescription() const
{
    return translated(
        QT_TRANSLATE_NOOP("EntryDatesPage", "The entry's items with two dates, in their order."));
}

QString EntryDatesPage::removeTitle() const
{
    return translated(QT_TRANSLATE_NOOP("EntryDatesPage", "Remove Dated Item"));
}

// The %1 is not filled in here, so it has to survive in every translation for the item's name to
// appear.
QString EntryDatesPage::removeQuestion() const
{
    return translated(QT_TRANSLATE_NOOP("EntryDatesPage", "Remove the item \"%1\"?"));
}

// Both pointers are null until createDetailSections has run.
std::vector<platform::Section *> EntryDatesPage::detailSections() const
{
    return { m_detailsSection, m_notesSection };
}

void EntryDatesPage::createDetailSections(platform::ManagedForm *managedForm)
{
    using platform::DateTimeField;
    using platform::TableWrapData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();

    m_detailsSection = createSection(managedForm,
        translated(QT_TRANSLATE_NOOP("EntryDatesPage", "Details")),
        translated(QT_TRANSLATE_NOOP("EntryDatesPage", "The dates and the text of the item.")));
    QWidget *client = m_detailsSection->getClient();
    // Four columns hold label, date, label, date in the first row. The text below uses one for its
    // label and spans the other three.
    auto *wrap = new platform::TableWrapLayout(client, 4);
    wrap->setVerticalSpacing(8);
    const AppActivator *activator = AppActivator::getDefault();
    // The suffix belongs to the fallback alone, since + binds tighter than the conditional. The
    // activator's format already gives a complete pattern, which is used unchanged.
    const QString pattern = activator ? activator->getDateTimeFormat().pattern()
                                      : QString::fromLatin1(AppActivator::DATE_PATTERN_DEFAULT)
            + QLatin1String(AppActivator::TIME_SUFFIX);
    // Captures the locals by reference, so it may be called only within this method. The
    // connection it makes lives longer and therefore captures just the page and the field pointer,
    // by value.
    const auto makeDate = [&](const char *label, const char *objectName) {
        toolkit.createLabel(client, labelText(label), TableWrapData(TableWrapData::LEFT,
                                                          TableWrapData::MIDDLE));
        auto *field = new DateTimeField(DateTimeField::Kind::DateTime, client);
        field->setObjectName(QLatin1String(objectName));
        field->setPattern(pattern);
        field->setNullText(AppConstants::translated(AppConstants::EMPTY_DATE));
        wrap->addWidget(field, TableWrapData(TableWrapData::FILL_GRAB));
        listenTo(field);
        // Both fields share one handler, which tells them apart by the pointer passed along.
        connect(field, &DateTimeField::selectionChanged, this, [this, field] {
            platform::SafeRunner::run("Dated item date", [this, field] { dateEdited(field); });
        });
        return field;
    };
    m_firstDate = makeDate(QT_TRANSLATE_NOOP("EntryDatesPage", "First date"), "firstDate");
    m_secondDate = makeDate(QT_TRANSLATE_NOOP("EntryDatesPage", "Second date"), "secondDate");
    toolkit.createLabel(client, labelText(QT_TRANSLATE_NOOP("EntryDatesPage", "Text")),
        TableWrapData(TableWrapData::LEFT, TableWrapData::TOP));
    TableWrapData textData(TableWrapData::FILL_GRAB);
    textData.colspan = 3;
    textData.heightHint = TEXT_HEIGHT;
    createText(client, 1, textData);

    m_notesSection = createSection(managedForm,
        translated(QT_TRANSLATE_NOOP("EntryDatesPage", "Notes")),
        translated(QT_TRANSLATE_NOOP("EntryDatesPage", "Two further texts of the item.")));
    QWidget *notes = m_notesSection->getClient();
    // The layout attaches itself to the widget, so no pointer is kept. Labels and texts span both
    // columns, which stacks them in the order they are created.
    new platform::TableWrapLayout(notes, 2);
    TableWrapData noteLabel;
    noteLabel.colspan = 2;
    TableWrapData noteData(TableWrapData::FILL_GRAB);
    noteData.colspan = 2;
    noteData.heightHint = TEXT_HEIGHT;
    toolkit.createLabel(notes, labelText(QT_TRANSLATE_NOOP("EntryDatesPage", "First note")), noteLabel);
    createText(notes, 2, noteData);
    toolkit.createLabel(
        notes, labelText(QT_TRANSLATE_NOOP("EntryDatesPage", "Second note")), noteLabel);
    createText(notes, 3, noteData);
}

// The number has to be 1 to 3, as it indexes the array unchecked. It also selects the lookup that
// edits of this field go to.
QPlainTextEdit *EntryDatesPage::createText(
    QWidget *client, int number, const platform::LayoutData &data)
{
    QPlainTextEdit *text = getManagedForm()->getToolkit().createMultiLineText(client, QString(), data);
    text->setObjectName(QStringLiteral("text%1").arg(number));
    // Tab moves on to the next field instead of inserting a tab character.
    text->setTabChangesFocus(true);
    m_texts[static_cast<std::size_t>(number - 1)] = text;
    connect(text, &QPlainTextEdit::textChanged, this, [this, number] {
        platform::SafeRunner::run("Dated item text", [this, number] { textEdited(number); });
    });
    listenTo(text);
    return text;
}

// A null item leaves the fields as they were. Setting the fields can fire the edit handlers, which
// ignore the change only while isUpdating() is true, so this has to run in that state.
void EntryDatesPage::fillDetails(const EntryLookupSetItem *item)
{
    if (!item)
        return;
    if (m_firstDate)
        m_firstDate->setSelection(item->getFirstDate());
    if (m_secondDate)
        m_secondDate->setSelection(item->getSecondDate());
    // Set from the item each time one is shown, so the flags never carry over from the item
    // selected before.
    m_firstDateEmpty = !item->getFirstDate();
    m_secondDateEmpty = !item->getSecondDate();
    for (std::size_t i = 0; i < 3; ++i) {
        // A missing lookup and a lookup without a name both show as an empty text.
        const std::shared_ptr<LookupItem> &note = (item->*NOTE_GETTERS[i])();
        if (m_texts[i])
            m_texts[i]->setPlainText(note ? note->getName().value_or(QString()) : QString());
    }
}

void EntryDatesPage::textEdited(int number)
{
    const std::shared_ptr<EntryLookupSetItem> &item = getSelectedItem();
    QPlainTextEdit *text = getText(number);
    if (isUpdating() || !item || !text)
        return;
    // For number 2 the index is 1: the second lookup and the typed text go through noteForText,
    // and the result replaces the second lookup, even when it is null.
    const auto index = static_cast<std::size_t>(number - 1);
    ((*item).*NOTE_SETTERS[index])(noteForText(((*item).*NOTE_GETTERS[index])(), text->toPlainText()));
    getContext()->updateDirty();
}

// Each branch may first replace the picked date, then updates its flag, and last stores what the
// field now holds, so item and field agree.
void EntryDatesPage::dateEdited(platform::DateTimeField *field)
{
    const std::shared_ptr<EntryLookupSetItem> &item = getSelectedItem();
    if (isUpdating() || !item || !field)
        return;
    // With 1 March as the entry's first date, picking 9 June in an empty field stores 1 March. The
    // flag is then false, so a second pick of 9 June is stored as it is.
    if (field == m_firstDate) {
        // A first date chosen on an empty field starts on the entry's own date.
        if (m_firstDateEmpty && !field->isEmpty() && getRecord()->getFirstDate())
            field->setSelection(getRecord()->getFirstDate());
        m_firstDateEmpty = field->isEmpty();
        item->setFirstDate(field->getSelection());
    } else if (field == m_secondDate) {
        // A second date chosen on an empty field starts on the first date.
        if (m_secondDateEmpty && !field->isEmpty() && m_firstDate && !m_firstDate->isEmpty())
            field->setSelection(m_firstDate->getSelection());
        // A cleared field counts as empty again, so the next pick starts from the first date once
        // more.
        m_secondDateEmpty = field->isEmpty();
        item->setSecondDate(field->getSelection());
    } else {
        // An unknown field changes nothing, so the dirty state is left alone.
        return;
    }
    getContext()->updateDirty();
}

} // namespace quillmere
