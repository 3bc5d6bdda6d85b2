/*
 * Supplies the labelled-date specifics to a list page whose base class handles the list and the
 * selection. fillDetails shows the selected item in a date field, a label line and a text box, and
 * each of these has its own edit handler that writes to the item at once and then updates the
 * dirty state. The label is stored indirectly, as the name of the item's lookup, whereas date and
 * text are plain values of the item. A text edit also updates the item's row in the list.
 */
#include "pages/EntryDetailsPage.h"

#include "pages/LookupNoteText.h"
#include "pages/SharedTextTable.h"
#include "platform/base/JavaText.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/forms/TableWrapData.h"
#include "platform/ui/forms/TableWrapLayout.h"
#include "wizards/DetailsItemWizard.h"

#include <QCoreApplication>
#include <QLabel>

namespace quillmere {

namespace {

// Looks strings up under a fixed context, as the class has no Q_OBJECT of its own to give tr() the
// right one. A marker with a different context would stay untranslated.
QString translated(const char *text)
{
    return QCoreApplication::translate("EntryDetailsPage", text);
}

// Marked strings are kept without the colon, which is appended to the translated result.
QString labelText(const char *text)
{
    return translated(text) + QLatin1Char(':');
}

constexpr int TEXT_HEIGHT = 120;
// The stored label is at most this long.
constexpr int LABEL_LIMIT = 255;

} // namespace

// The member pointers tell the base which of the entry's lists to read and replace; the remaining
// values name that list, its items and their image.
EntryDetailsPage::EntryDetailsPage(platform::FormEditor *editor, RecordQueryHelper *context,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : PositionedItemListPage(editor, context, keyListener, mouseListener, focusListener,
          AppConstants::ENTRY_PAGE_DETAILS,
          translated(QT_TRANSLATE_NOOP("EntryDetailsPage", "Labelled Dates")),
          { &EntryRecord::getLabelledDateItems, &EntryRecord::setLabelledDateItems,
              "labelledDateItems", AppConstants::DETAILS_ITEM_NAME, SharedTextTable::IMAGE_NOTE })
{ }

std::unique_ptr<EntryDetailsPage::Wizard> EntryDetailsPage::createWizard() const
{
    return std::make_unique<DetailsItemWizard>(getRecord());
}

QString EntryDetailsPage::formText() const
{
    return translated(QT_TRANSLATE_NOOP("EntryDetailsPage", "Entry"))
        + QLatin1String(AppConstants::ENTRY_NAME_SEPARATOR)
        + translated(QT_TRANSLATE_NOOP("EntryDetailsPage", "Labelled Dates"));
}

QString EntryDetailsPage::listTitle() const
{
    return translated(QT_TRANSLATE_NOOP("EntryDetailsPage", "Labelled Dates"));
}

QString EntryDetailsPage::listDescription() const
{
    return translated(QT_TRANSLATE_NOOP(
        "EntryDetailsPage", "The entry's dates with a label and a text, in their order."));
}

QString EntryDetailsPage::removeTitle() const
{
    return translated(QT_TRANSLATE_NOOP("EntryDetailsPage", "Remove Labelled Date"));
}

// The %1 is left as a placeholder, and a translation that drops it would lose the item's name.
QString EntryDetailsPage::removeQuestion() const
{
    return translated(QT_TRANSLATE_NOOP("EntryDetailsPage", "Remove the date \"%1\"?"));
}

// A single section here, null until createDetailSections has run.
std::vector<platform::Section *> EntryDetailsPage::detailSections() const
{
    return { m_detailsSection };
}

// Each of the three rows is a label cell followed by a field cell, so the widgets have to be
// created in exactly that order.
void EntryDetailsPage::createDetailSections(platform::ManagedForm *managedForm)
{
    using platform::DateTimeField;
    using platform::TableWrapData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    m_detailsSection = createSection(managedForm,
        translated(QT_TRANSLATE_NOOP("EntryDetailsPage", "Details")),
        translated(QT_TRANSLATE_NOOP("EntryDetailsPage", "The date, label and text of the item.")));
    QWidget *client = m_detailsSection->getClient();
    auto *wrap = new platform::TableWrapLayout(client, 2);
    wrap->setVerticalSpacing(8);
    // Shared by the two single-line rows. The text box's label is aligned to the top instead,
    // because that field is tall.
    const TableWrapData label(TableWrapData::LEFT, TableWrapData::MIDDLE);

    toolkit.createLabel(client, labelText(QT_TRANSLATE_NOOP("EntryDetailsPage", "Date")), label);
    const AppActivator *activator = AppActivator::getDefault();
    m_date = new DateTimeField(DateTimeField::Kind::DateTime, client);
    m_date->setObjectName(QStringLiteral("dateField"));
    // The conditional covers the whole sum: with an activator its pattern is taken as it is, and
    // only the default date pattern gets the time suffix.
    m_date->setPattern(activator ? activator->getDateTimeFormat().pattern()
                                 : QString::fromLatin1(AppActivator::DATE_PATTERN_DEFAULT)
            + QLatin1String(AppActivator::TIME_SUFFIX));
    m_date->setNullText(AppConstants::translated(AppConstants::EMPTY_DATE));
    wrap->addWidget(m_date, TableWrapData(TableWrapData::FILL_GRAB));
    listenTo(m_date);
    // The edit runs inside SafeRunner with a name for the operation, as do the label and text
    // handlers below.
    connect(m_date, &DateTimeField::selectionChanged, this, [this] {
        platform::SafeRunner::run("Labelled date", [this] { dateEdited(); });
    });

    toolkit.createLabel(client, labelText(QT_TRANSLATE_NOOP("EntryDetailsPage", "Label")), label);
    m_labelText = toolkit.createText(client, QString(), TableWrapData(TableWrapData::FILL_GRAB));
    m_labelText->setObjectName(QStringLiteral("labelText"));
    // The field itself enforces the limit, so labelEdited can pass the text on without checking
    // its length.
    m_labelText->setMaxLength(LABEL_LIMIT);
    connect(m_labelText, &QLineEdit::textChanged, this, [this] {
        platform::SafeRunner::run("Labelled date label", [this] { labelEdited(); });
    });
    listenTo(m_labelText);

    toolkit.createLabel(client, labelText(QT_TRANSLATE_NOOP("EntryDetailsPage", "Text")),
        TableWrapData(TableWrapData::LEFT, TableWrapData::TOP));
    TableWrapData textData(TableWrapData::FILL_GRAB);
    textData.heightHint = TEXT_HEIGHT;
    m_text = toolkit.createMultiLineText(client, QString(), textData);
    m_text->setObjectName(QStringLiteral("text"));
    // Keeps Tab for moving between fields, so a tab character cannot be typed into the text.
    m_text->setTabChangesFocus(true);
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        platform::SafeRunner::run("Labelled date text", [this] { textEdited(); });
    });
    listenTo(m_text);
}

// Without an item the fields keep their contents. The setters used here can trigger the edit
// handlers, which drop the change only while isUpdating() is true.
void EntryDetailsPage::fillDetails(const EntryLabelledDateItem *item)
{
    if (!item)
        return;
    if (m_date)
        m_date->setSelection(item->getDate());
    if (m_labelText) {
        // The label may be missing at two levels, no lookup or a lookup without a name, and either
        // shows an empty line.
        const auto &note = item->getLookupItem();
        m_labelText->setText(note ? note->getName().value_or(QString()) : QString());
    }
    if (m_text)
        m_text->setPlainText(item->getText().value_or(QString()));
}

// Passes the current lookup with the new text to noteForText and stores whatever comes back, so a
// null result removes the label from the item.
void EntryDetailsPage::labelEdited()
{
    const std::shared_ptr<EntryLabelledDateItem> &item = getSelectedItem();
    if (isUpdating() || !item || !m_labelText)
        return;
    item->setLookupItem(noteForText(item->getLookupItem(), m_labelText->text()));
    getContext()->updateDirty();
}

void EntryDetailsPage::textEdited()
{
    // Held by value, unlike in the other two handlers, so the item stays alive through the viewer
    // update even if the selection changes meanwhile.
    const std::shared_ptr<EntryLabelledDateItem> item = getSelectedItem();
    if (isUpdating() || !item || !m_text)
        return;
    // Blanks at the ends are not stored: " a b " becomes "a b", and a text of blanks only is
    // stored as absent. The new value has to be in the item before the viewer is updated, since
    // the row is drawn from the item.
    const QString value = platform::JavaText::trim(m_text->toPlainText());
    item->setText(value.isEmpty() ? std::nullopt : std::optional<QString>(value));
    // The text is the name the list shows.
    if (getViewer())
        getViewer()->update(item);
    getContext()->updateDirty();
}

// The picked date is stored as it is, with no default taken from the entry. An emptied field
// clears the item's date.
void EntryDetailsPage::dateEdited()
{
    const std::shared_ptr<EntryLabelledDateItem> &item = getSelectedItem();
    if (isUpdating() || !item || !m_date)
        return;
    item->setDate(m_date->getSelection());
    getContext()->updateDirty();
}

} // namespace quillmere
