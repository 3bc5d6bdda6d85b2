/*
 * Builds the page that edits one detail profile and keeps its widgets, the working copy and the
 * dirty state in step. createFormContent() fills the widgets from the working record while
 * m_updating is set; afterwards a widget's handler writes the changed value into the record and
 * then has the dirty state worked out again. Events run the other way: they rebuild the item rows
 * or refill the three reference combos. The picture has its own path through small function
 * objects, which read or change the record and let showImage() redraw the label.
 */
#include "pages/ThreePageEditorFirstPage.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "editors/PictureViewerDialog.h"
#include "editors/RecordWorkingCopy.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "editors/ValueListEditListener.h"
#include "model/AppConstants.h"
#include "model/DetailProfileRecord.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/FlaggedLookupE.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "model/RecordLink.h"
#include "pages/ImageDataConverter.h"
#include "pages/ProfileItemRow.h"
#include "pages/RecordPageFields.h"
#include "platform/base/ImageError.h"
#include "platform/base/ImageScaler.h"
#include "platform/base/JavaText.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/dialogs/MultiLineTextLimit.h"
#include "platform/ui/forms/BlankRestoreFocusListener.h"
#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/FormEditor.h"
#include "platform/ui/forms/FormText.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/PageLinkListener.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/forms/TableWrapData.h"
#include "platform/ui/forms/TableWrapLayout.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/viewers/TableViewerColumn.h"
#include "workbench/ModelLabelProvider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <cmath>

namespace quillmere {

namespace {

constexpr int LIST_BUTTON_SIZE = 22;
constexpr int NOTE_HEIGHT = 160;

using TextGetter = const std::optional<QString> &(DetailProfileRecord::*)() const;
using TextSetter = void (DetailProfileRecord::*)(std::optional<QString>);
using FlagGetter = const std::optional<bool> &(DetailProfileRecord::*)() const;
using FlagSetter = void (DetailProfileRecord::*)(std::optional<bool>);
using NumberGetter = const std::optional<int32_t> &(DetailProfileRecord::*)() const;
using NumberSetter = void (DetailProfileRecord::*)(std::optional<int32_t>);

// Describes one text field, so that a single loop can build them all and reach the record through
// member pointers. The position in the table is not the number of the text: "Code" stands second
// but uses the fourth text, and "Origin" stands third and uses the third.
struct TextRow
{
    const char *label;
    int limit;
    TextGetter get;
    TextSetter set;
    const char *objectName;
};

// In the order of ThreePageEditorFirstPage::TextField. The fields take the
// texts that the new-profile wizard writes, with the limits it uses.
const TextRow TEXT_ROWS[ThreePageEditorFirstPage::TEXT_COUNT] = {
    { QT_TRANSLATE_NOOP("ThreePageEditorFirstPage", "Description"), 40,
        &DetailProfileRecord::getSecondText, &DetailProfileRecord::setSecondText,
        "descriptionText" },
    { QT_TRANSLATE_NOOP("ThreePageEditorFirstPage", "Code"), 10,
        &DetailProfileRecord::getFourthText, &DetailProfileRecord::setFourthText, "codeText" },
    { QT_TRANSLATE_NOOP("ThreePageEditorFirstPage", "Origin"), 40,
        &DetailProfileRecord::getThirdText, &DetailProfileRecord::setThirdText, "originText" },
    { QT_TRANSLATE_NOOP("ThreePageEditorFirstPage", "Remark"), 50,
        &DetailProfileRecord::getFifthText, &DetailProfileRecord::setFifthText, "remarkText" },
    { QT_TRANSLATE_NOOP("ThreePageEditorFirstPage", "Source"), 50,
        &DetailProfileRecord::getSixthText, &DetailProfileRecord::setSixthText, "sourceText" },
};

// Describes one check box in the same way. The getter serves twice: for the first tick state from
// the working record, and later to ask the saved state whether the flag was unset there.
struct FlagRow
{
    const char *label;
    FlagGetter get;
    FlagSetter set;
    const char *objectName;
};

const FlagRow FLAG_ROWS[3] = {
    { QT_TRANSLATE_NOOP("ThreePageEditorFirstPage", "Active"), &DetailProfileRecord::getFirstFlag,
        &DetailProfileRecord::setFirstFlag, "firstFlag" },
    { QT_TRANSLATE_NOOP("ThreePageEditorFirstPage", "Marked"), &DetailProfileRecord::getSecondFlag,
        &DetailProfileRecord::setSecondFlag, "secondFlag" },
    { QT_TRANSLATE_NOOP("ThreePageEditorFirstPage", "Archived"), &DetailProfileRecord::getThirdFlag,
        &DetailProfileRecord::setThirdFlag, "thirdFlag" },
};

// Describes one rating combo. The stored number is the index of the chosen entry in choiceTexts().
struct ChoiceRow
{
    const char *label;
    NumberGetter get;
    NumberSetter set;
};

const ChoiceRow CHOICE_ROWS[ThreePageEditorFirstPage::CHOICE_COUNT] = {
    { QT_TRANSLATE_NOOP("ThreePageEditorFirstPage", "Strength"), &DetailProfileRecord::getFirstNumber,
        &DetailProfileRecord::setFirstNumber },
    { QT_TRANSLATE_NOOP("ThreePageEditorFirstPage", "Body"), &DetailProfileRecord::getSecondNumber,
        &DetailProfileRecord::setSecondNumber },
    { QT_TRANSLATE_NOOP("ThreePageEditorFirstPage", "Finish"), &DetailProfileRecord::getThirdNumber,
        &DetailProfileRecord::setThirdNumber },
    { QT_TRANSLATE_NOOP("ThreePageEditorFirstPage", "Balance"),
        &DetailProfileRecord::getFourthNumber, &DetailProfileRecord::setFourthNumber },
    { QT_TRANSLATE_NOOP("ThreePageEditorFirstPage", "Clarity"), &DetailProfileRecord::getFifthNumber,
        &DetailProfileRecord::setFifthNumber },
    { QT_TRANSLATE_NOOP("ThreePageEditorFirstPage", "Overall"), &DetailProfileRecord::getSixthNumber,
        &DetailProfileRecord::setSixthNumber },
};

// Looks up a row's label when the page is built. The tables are set up at program start, when no
// translator need be installed yet, so they hold only the marked source text. The context name
// here must equal the one in their QT_TRANSLATE_NOOP marks, or the lookup finds nothing and
// returns the source text.
QString translated(const char *text)
{
    return QCoreApplication::translate("ThreePageEditorFirstPage", text);
}

QString labelText(const QString &text)
{
    return text + QLatin1Char(':');
}

// Gives the form in which texts enter the record: " ab " becomes "ab", and a field of blanks
// becomes an absent value rather than an empty string. Without this, clearing a field whose stored
// text is absent would leave an empty text in its place.
std::optional<QString> optionalTrimmed(const QString &text)
{
    const QString trimmed = platform::JavaText::trim(text);
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

// Returns the first selected element as a T. A missing viewer, an empty selection and an element
// of another type all give null, which the callers write to the record as "no link".
template<typename T>
std::shared_ptr<T> selectedOf(const platform::ComboViewer *viewer)
{
    if (!viewer)
        return nullptr;
    const platform::ElementList selection = viewer->getSelectedElements();
    return selection.empty() ? nullptr : std::dynamic_pointer_cast<T>(selection.front());
}

// Copies a registry list into a viewer input. A list that is absent gives an empty input, so the
// combo is then merely without entries.
template<typename List>
platform::ObjectPtr inputOf(const List &list)
{
    platform::ElementList elements;
    if (list)
        elements.assign(list->begin(), list->end());
    return platform::ListInput::ofElements(std::move(elements));
}

// A null element clears the selection.
void select(platform::ComboViewer *viewer, const platform::ObjectPtr &element)
{
    viewer->setSelection(element ? platform::ElementList { element } : platform::ElementList {});
}

} // namespace

// The widgets do not exist yet when this ends; createFormContent() makes them later. The events
// subscribed to here can arrive before that, which is why rebuildRows() and refreshReferences()
// test for their viewer. The context must already have its working record, as the id is read from
// it here.
ThreePageEditorFirstPage::ThreePageEditorFirstPage(platform::FormEditor *editor,
    RecordWorkingCopy *context, TextStateKeyListener *keyListener,
    TextStateMouseListener *mouseListener, TextStateFocusListener *focusListener)
    : AppFormPageBase(editor, QString::fromLatin1(PAGE_ID), tr("Profile"))
    , m_context(context)
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
{
    AppActivator *activator = AppActivator::getDefault();
    // Without an activator the page falls back to a picture area of 300 by 200 and subscribes to
    // nothing, so it can still be built and edited but does not follow outside changes.
    const int width = activator ? activator->getPictureWidth() : 300;
    const int height = activator ? activator->getPictureHeight() : 200;
    m_imageSize = QSize(width, height);
    if (!activator)
        return;
    platform::EventAdmin &events = activator->getEventAdmin();
    const std::optional<int32_t> id = working().getId();
    // The topic ends in the record's id, so that only the items of this profile are listened for:
    // id 7 gives an ending of "DetailProfileRecord/7". A record without an id uses the word "null"
    // in its place.
    const QString itemsTopic = QLatin1String(AppConstants::TOPIC_ITEMS_PREFIX)
        + QStringLiteral("DetailProfileRecord/") + (id ? QString::number(*id) : QStringLiteral("null"));
    m_subscriptions.push_back(
        events.subscribe(itemsTopic, [this](const platform::Event &) { rebuildRows(); }));
    const char *listTopics[] = { RecordRegistry::TOPIC_FLAGGED_LOOKUP_C,
        RecordRegistry::TOPIC_FLAGGED_LOOKUP_D, RecordRegistry::TOPIC_FLAGGED_LOOKUP_E };
    // The index captured here links a topic to a combo. The order of listTopics must therefore
    // match that of m_referenceViewers and the cases in referenceInput(). The handlers also
    // capture the page itself, so the subscriptions must not outlive it.
    for (int index = 0; index < 3; ++index) {
        m_subscriptions.push_back(events.subscribe(QString::fromLatin1(listTopics[index]),
            [this, index](const platform::Event &) { refreshReferences(index); }));
    }
}

ThreePageEditorFirstPage::~ThreePageEditorFirstPage() = default;

// The handlers call this on each event instead of keeping the reference, so an edit goes to the
// record that the context holds at that moment.
DetailProfileRecord &ThreePageEditorFirstPage::working() const
{
    return *m_context->getWorkingRecord();
}

// The order is part of the stored data, because a rating is saved as an index into this list: 0 is
// "None", 3 is "Medium" and 5 is "Strong". Moving or inserting an entry would change the meaning
// of ratings already stored; a new one can only go at the end.
QStringList ThreePageEditorFirstPage::choiceTexts()
{
    return { tr("None"), tr("Faint"), tr("Light"), tr("Medium"), tr("Pronounced"), tr("Strong") };
}

void ThreePageEditorFirstPage::createFormContent(platform::ManagedForm *managedForm)
{
    platform::ScrolledForm *form = managedForm->getForm();
    managedForm->getToolkit().decorateFormHeading(form);
    form->setText(tr("Detail Profile") + tr(": ") + getTitle());

    auto *columns = new platform::ColumnLayout(form->getBody(), 2, 2);
    columns->setColumnSpacing(10, 10);
    columns->setMargins(5, 10, 5, 10);

    // While this is set, the handlers return at once, so a signal raised by filling a widget
    // neither writes to the record nor touches the dirty state.
    m_updating = true;
    createDetailsSection(managedForm);
    createChoicesSection(managedForm);
    createImageSection(managedForm);
    createItemsSection(managedForm);
    m_updating = false;
}

// The grid has five columns, and each row has to fill them exactly or the following widgets slip
// out of place. A text row takes 1 for the label and 4 for the field, a reference row 1 + 3 + 1
// with its list button, and the flag row 1 for the empty label, then 1 + 2 + 1 for the check
// boxes.
void ThreePageEditorFirstPage::createDetailsSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    platform::Section *section = createSection(
        managedForm, tr("Details"), tr("The profile's name, references, texts and note."));
    QWidget *client = section->getClient();
    auto *grid = new platform::GridLayout(client, 5);
    grid->setMarginTop(10);
    grid->setVerticalSpacing(8);
    const DetailProfileRecord &record = working();

    toolkit.createLabel(client, labelText(tr("Name")));
    GridData nameData(GridData::FILL_HORIZONTAL);
    nameData.horizontalSpan = 4;
    m_nameText = toolkit.createText(client, record.getName().value_or(QString()), nameData);
    m_nameText->setObjectName(QStringLiteral("nameText"));
    m_nameText->setMaxLength(NAME_LIMIT);
    // The function asks for the saved name when it is called, not now, so it does not hold on to
    // the name the page was opened with. It captures only the context pointer.
    RecordWorkingCopy *context = m_context;
    new platform::BlankRestoreFocusListener(
        m_nameText, [context] { return context->getSavedState()->getName().value_or(QString()); },
        this);
    attachTextListeners(m_nameText);
    // While the field is blank the working copy has no name. Once text is put back, this same
    // handler writes it to the record, so the restoring needs no write of its own.
    connect(m_nameText, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_updating)
            return;
        working().setName(optionalTrimmed(text));
        updateDirty();
    });

    m_referenceViewers[0] = addReference(client, tr("Kind"), QStringLiteral("firstLink"),
        std::type_index(typeid(FlaggedLookupC)));
    m_referenceViewers[1] = addReference(client, tr("Subkind"), QStringLiteral("secondLink"),
        std::type_index(typeid(FlaggedLookupD)));
    m_referenceViewers[2] = addReference(client, tr("Region"), QStringLiteral("thirdLink"),
        std::type_index(typeid(FlaggedLookupE)));
    // The inputs go in before the selections, since a combo can only select an element that its
    // list holds. The handlers are connected after both.
    for (int index = 0; index < 3; ++index)
        m_referenceViewers[static_cast<std::size_t>(index)]->setInput(referenceInput(index));
    select(m_referenceViewers[0], record.getFirstLink());
    select(m_referenceViewers[1], record.getSecondLink());
    select(m_referenceViewers[2], record.getThirdLink());
    // The second reference applies only while the first is the entry with SECOND_REFERENCE_ID.
    // This sets the starting state without changing the record; firstReferenceChosen() keeps the
    // rule from then on.
    m_referenceViewers[1]->getControl()->setEnabled(
        record.getFirstLink() && record.getFirstLink()->getId() == SECOND_REFERENCE_ID);
    connect(m_referenceViewers[0], &platform::StructuredViewer::selectionChanged, this,
        [this] { firstReferenceChosen(); });
    connect(m_referenceViewers[1], &platform::StructuredViewer::selectionChanged, this, [this] {
        // A disabled second combo writes nothing. In that state firstReferenceChosen() has the say
        // and sets the link to null itself.
        if (m_updating || !m_referenceViewers[1]->getControl()->isEnabled())
            return;
        working().setSecondLink(selectedOf<FlaggedLookupD>(m_referenceViewers[1]));
        updateDirty();
    });
    connect(m_referenceViewers[2], &platform::StructuredViewer::selectionChanged, this, [this] {
        if (m_updating)
            return;
        working().setThirdLink(selectedOf<FlaggedLookupE>(m_referenceViewers[2]));
        updateDirty();
    });

    for (int index = 0; index < TEXT_COUNT; ++index) {
        const TextRow &row = TEXT_ROWS[index];
        toolkit.createLabel(client, labelText(translated(row.label)));
        GridData data(GridData::FILL_HORIZONTAL);
        data.horizontalSpan = 4;
        // The code field gets a width hint of 100 instead of filling the row. The new GridData
        // discards the settings made above, so the span of 4 has to be given again.
        if (index == Code) {
            data = GridData();
            data.horizontalSpan = 4;
            data.widthHint = 100;
        }
        QLineEdit *field = toolkit.createText(client, (record.*row.get)().value_or(QString()), data);
        field->setObjectName(QLatin1String(row.objectName));
        field->setMaxLength(row.limit);
        m_texts[static_cast<std::size_t>(index)] = field;
        attachTextListeners(field);
        const TextSetter setter = row.set;
        connect(field, &QLineEdit::textChanged, this, [this, setter](const QString &text) {
            if (m_updating)
                return;
            (working().*setter)(optionalTrimmed(text));
            updateDirty();
        });
    }

    // The flags stand under the fields, the second indented as it belongs to the first.
    toolkit.createLabel(client, QString());
    for (int index = 0; index < 3; ++index) {
        const FlagRow &row = FLAG_ROWS[index];
        GridData data;
        if (index == 1) {
            data.horizontalIndent = 15;
            data.horizontalSpan = 2;
        }
        QCheckBox *check = toolkit.createCheckBox(client, translated(row.label), data);
        check->setObjectName(QLatin1String(row.objectName));
        check->setChecked((record.*row.get)().value_or(false));
        m_flags[static_cast<std::size_t>(index)] = check;
        const FlagGetter getter = row.get;
        const FlagSetter setter = row.set;
        // Example: with the stored flag unset, ticking writes true and unticking writes an absent
        // value, which puts the record back to what is stored. With a stored false or true,
        // unticking writes false. Writing false in the first case would leave a difference
        // although the box looks as it did at the start.
        connect(check, &QCheckBox::toggled, this, [this, getter, setter](bool checked) {
            if (m_updating)
                return;
            // Unticking a flag the stored record leaves unset restores "unset".
            const bool storedUnset = !(m_context->getSavedState().get()->*getter)().has_value();
            (working().*setter)(
                !checked && storedUnset ? std::nullopt : std::optional<bool>(checked));
            updateDirty();
        });
    }

    // The note field is NOTE_HEIGHT high, so its label is aligned to the top instead of standing
    // halfway down.
    GridData noteLabelData;
    noteLabelData.verticalAlignment = GridData::BEGINNING;
    toolkit.createLabel(client, labelText(tr("Note")), noteLabelData);
    GridData noteData(GridData::FILL_HORIZONTAL);
    noteData.horizontalSpan = 4;
    noteData.heightHint = NOTE_HEIGHT;
    const std::shared_ptr<LookupItem> &note = record.getSecondPart();
    m_noteText = toolkit.createMultiLineText(
        client, note ? note->getName().value_or(QString()) : QString(), noteData);
    m_noteText->setObjectName(QStringLiteral("noteText"));
    platform::MultiLineTextLimit::apply(m_noteText, NOTE_LIMIT);
    attachTextListeners(m_noteText);
    // The note is kept as the name of a LookupItem in the record's second part. Emptying the field
    // removes the whole item, not just its name, and typing again starts a new one. Between those
    // points further edits go into the same item.
    connect(m_noteText, &QPlainTextEdit::textChanged, this, [this] {
        if (m_updating)
            return;
        const std::optional<QString> text = optionalTrimmed(m_noteText->toPlainText());
        DetailProfileRecord &record = working();
        if (!text) {
            record.setSecondPart(nullptr);
        } else {
            // A note made here belongs to the working copy; the stored one is
            // never written to.
            if (!record.getSecondPart())
                record.setSecondPart(std::make_shared<LookupItem>());
            record.getSecondPart()->setName(text);
        }
        updateDirty();
    });
}

// Builds one row of label, combo and list button, and returns the viewer without input, selection
// or selection handler, which the caller adds. It takes the toolkit from getManagedForm(), so it
// can only be used once the page has its managed form.
platform::ComboViewer *ThreePageEditorFirstPage::addReference(
    QWidget *client, const QString &label, const QString &objectName, std::type_index listClass)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = getManagedForm()->getToolkit();
    toolkit.createLabel(client, labelText(label));
    auto *viewer = new platform::ComboViewer(client);
    viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    viewer->setLabelProvider(std::make_shared<ModelLabelProvider>());
    viewer->setComparator(std::make_shared<platform::ViewerSorter>());
    viewer->getCombo()->setObjectName(objectName);
    viewer->getCombo()->setMaxVisibleItems(15);
    GridData comboData(GridData::FILL_HORIZONTAL);
    comboData.horizontalSpan = 3;
    platform::setLayoutData(viewer->getCombo(), comboData);
    if (client->layout())
        client->layout()->addWidget(viewer->getCombo());
    QPushButton *button = toolkit.createButton(client,
        AppConstants::translated(AppConstants::BUTTON_LIST),
        GridData(LIST_BUTTON_SIZE, LIST_BUTTON_SIZE));
    button->setObjectName(objectName + QStringLiteral("ListButton"));
    button->setToolTip(tr("Edit the list"));
    // The list class is captured by value, so the button keeps opening the list of its own row.
    // Its handler does not touch the combo or the record; the combos are refilled in
    // refreshReferences().
    connect(button, &QPushButton::clicked, this,
        [this, listClass] { ValueListEditListener(getPartControl(), listClass)(); });
    return viewer;
}

void ThreePageEditorFirstPage::attachTextListeners(QWidget *field)
{
    RecordPageFields::attachShared(field, m_keyListener, m_mouseListener, m_focusListener);
}

// Keeps the rule between the first two references: a second link is allowed only with the first
// reference that has SECOND_REFERENCE_ID. Both links are set before the one call of updateDirty(),
// so the dirty state is not worked out from a half-changed pair.
void ThreePageEditorFirstPage::firstReferenceChosen()
{
    if (m_updating)
        return;
    DetailProfileRecord &record = working();
    const auto first = selectedOf<FlaggedLookupC>(m_referenceViewers[0]);
    record.setFirstLink(first);
    platform::ComboViewer *second = m_referenceViewers[1];
    if (first && first->getId() == SECOND_REFERENCE_ID) {
        second->getControl()->setEnabled(true);
        // The link is read back from the combo, so the record agrees with what is shown. After an
        // earlier clearing the combo has no selection, and the link stays null until the user
        // picks one.
        record.setSecondLink(selectedOf<FlaggedLookupD>(second));
    } else {
        // Clearing the selection raises the second combo's own signal. The flag silences that
        // handler, and the null link is written below. Setting it back to plain false is right
        // here, as the method returned at the top if it was already set.
        m_updating = true;
        select(second, nullptr);
        m_updating = false;
        second->getControl()->setEnabled(false);
        record.setSecondLink(nullptr);
    }
    updateDirty();
}

void ThreePageEditorFirstPage::updateDirty()
{
    m_context->updateDirty();
}

// The index is the position in m_referenceViewers: 0, 1 and 2 for the C, D and E lists. The
// default case stands for 2.
platform::ObjectPtr ThreePageEditorFirstPage::referenceInput(int index) const
{
    const std::shared_ptr<RecordRegistry> &registry = m_context->getPublisher();
    switch (index) {
    case 0:
        return inputOf(registry->getFlaggedLookupCList());
    case 1:
        return inputOf(registry->getFlaggedLookupDList());
    default:
        return inputOf(registry->getFlaggedLookupEList());
    }
}

// Refills one combo after its list changed, without this counting as an edit. The selection has to
// be read before setInput() replaces the entries, and is set again afterwards.
void ThreePageEditorFirstPage::refreshReferences(int index)
{
    platform::ComboViewer *viewer = m_referenceViewers[static_cast<std::size_t>(index)];
    if (!viewer)
        return;
    // The earlier value is kept and put back, not simply set to false, so that a call in the
    // middle of a fill does not end that fill's protection.
    const bool updating = m_updating;
    m_updating = true;
    const platform::ElementList selection = viewer->getSelectedElements();
    viewer->setInput(referenceInput(index));
    viewer->setSelection(selection);
    m_updating = updating;
}

void ThreePageEditorFirstPage::createChoicesSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    platform::Section *section
        = createSection(managedForm, tr("Ratings"), tr("Six ratings of the profile."));
    QWidget *client = section->getClient();
    auto *grid = new platform::GridLayout(client, 3);
    grid->setVerticalSpacing(10);
    const QStringList texts = choiceTexts();
    for (int index = 0; index < CHOICE_COUNT; ++index) {
        const ChoiceRow &row = CHOICE_ROWS[index];
        toolkit.createLabel(client, labelText(translated(row.label)));
        auto *combo = new QComboBox(client);
        combo->setObjectName(QStringLiteral("choice%1").arg(index + 1));
        combo->addItems(texts);
        const std::optional<int32_t> value = (working().*row.get)();
        // A missing or out-of-range rating leaves the combo without a choice. A stored 9, for
        // example, shows an empty combo with "9" in the label beside it, and stays in the record
        // until the user chooses an entry. The -1 is also needed because a combo selects its first
        // entry when items are added, which would show a missing rating as "None".
        combo->setCurrentIndex(value && *value >= 0 && *value < texts.size() ? *value : -1);
        platform::setLayoutData(combo, GridData(GridData::FILL_HORIZONTAL));
        client->layout()->addWidget(combo);
        GridData valueData;
        valueData.widthHint = 30;
        QLabel *shown = toolkit.createLabel(
            client, value ? QString::number(*value) : QString(), valueData);
        shown->setObjectName(QStringLiteral("choiceValue%1").arg(index + 1));
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_choices[static_cast<std::size_t>(index)] = combo;
        m_choiceValues[static_cast<std::size_t>(index)] = shown;
        const NumberSetter setter = row.set;
        connect(combo, &QComboBox::currentIndexChanged, this, [this, setter, shown](int chosen) {
            if (m_updating)
                return;
            // An index below 0 means that nothing is chosen and becomes an absent rating, not a 0,
            // which is the valid entry "None".
            const std::optional<int32_t> value
                = chosen < 0 ? std::nullopt : std::optional<int32_t>(chosen);
            (working().*setter)(value);
            shown->setText(value ? QString::number(*value) : QString());
            updateDirty();
        });
    }
}

void ThreePageEditorFirstPage::createImageSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    platform::Section *section
        = createSection(managedForm, tr("Picture"), tr("The picture of the profile."));
    QWidget *client = section->getClient();
    auto *grid = new platform::GridLayout(client, 1);
    grid->setVerticalSpacing(8);
    GridData labelData(m_imageSize.width(), m_imageSize.height());
    m_imageLabel = toolkit.createLabel(client, QString(), labelData);
    m_imageLabel->setObjectName(QStringLiteral("imageLabel"));
    m_imageLabel->setFrameShape(QFrame::StyledPanel);
    m_imageLabel->setAlignment(Qt::AlignCenter);

    // The buttons come back in the order of their texts, and the rest of the class relies on it: 0
    // chooses, 1 shows and 2 clears. updateImageButtons() and RemoveImageListener use these
    // numbers directly.
    std::vector<QPushButton *> buttons;
    QWidget *box = platform::FormControlHelper::createButtonBox(client,
        { tr("&Choose..."), tr("&Show..."), tr("C&lear") }, buttons, false);
    client->layout()->addWidget(box);
    const char *names[] = { "chooseImageButton", "showImageButton", "clearImageButton" };
    for (std::size_t i = 0; i < 3; ++i) {
        buttons[i]->setObjectName(QLatin1String(names[i]));
        m_imageButtons[i] = buttons[i];
    }
    connect(buttons[0], &QPushButton::clicked, this, [this] { OpenImageListener(this)(); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { ShowPictureListener(this)(); });
    connect(buttons[2], &QPushButton::clicked, this,
        [this] { RemoveImageListener(this)(); });
    // Comes last because it needs the label and also sets the state of the buttons.
    showImage();
}

// Draws the working copy's scaled picture and is called again after each change of picture. A
// missing picture, one without scaled data and one that cannot be decoded all end as a null image;
// the text then tells the first case from the other two. A decoding error is shown only as that
// text, with no dialog.
void ThreePageEditorFirstPage::showImage()
{
    if (!m_imageLabel)
        return;
    const std::shared_ptr<ImageRecord> &picture = working().getFirstPart();
    QImage image;
    if (picture && picture->getScaledImageData()) {
        try {
            image = platform::ImageScaler::decode(*picture->getScaledImageData());
        } catch (const platform::ImageError &) {
            image = QImage();
        }
    }
    if (image.isNull()) {
        m_imageLabel->setPixmap(QPixmap());
        m_imageLabel->setText(picture ? tr("(the picture cannot be shown)") : tr("(no picture)"));
        platform::setLayoutData(
            m_imageLabel, platform::GridData(m_imageSize.width(), m_imageSize.height()));
    } else {
        // The order matters: a QLabel holds either text or a pixmap, and setting the text after
        // the pixmap would remove the picture again.
        m_imageLabel->setText(QString());
        m_imageLabel->setPixmap(QPixmap::fromImage(image));
        // The label takes the size of the picture, which may differ from the configured area, and
        // returns to that area when there is nothing to draw. The reflow below makes the form use
        // the new size.
        platform::setLayoutData(m_imageLabel, platform::GridData(image.width(), image.height()));
    }
    updateImageButtons();
    if (platform::ManagedForm *form = getManagedForm())
        form->reflow(true);
}

void ThreePageEditorFirstPage::updateImageButtons()
{
    // The test is for the record, not for an image that can be drawn, so a picture that fails to
    // decode can still be cleared. The choose button is left alone and stays usable without a
    // picture.
    const bool present = working().getFirstPart() != nullptr;
    if (m_imageButtons[1])
        m_imageButtons[1]->setEnabled(present);
    if (m_imageButtons[2])
        m_imageButtons[2]->setEnabled(present);
}

void ThreePageEditorFirstPage::createItemsSection(platform::ManagedForm *managedForm)
{
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    platform::Section *section
        = createSection(managedForm, tr("Items"), tr("The profiles this profile is made of."));
    QWidget *client = section->getClient();
    new platform::TableWrapLayout(client, 1);

    m_viewer = new platform::TableViewer(client);
    m_viewer->setHeaderVisible(true);
    m_viewer->setLinesVisible(true);
    QTableView *table = m_viewer->getTable();
    table->setObjectName(QStringLiteral("itemsSummaryTable"));
    platform::TableWrapData tableData(platform::TableWrapData::FILL_GRAB, platform::TableWrapData::FILL);
    tableData.heightHint = 160;
    platform::setLayoutData(table, tableData);
    client->layout()->addWidget(table);
    const QString titles[] = { tr("Profile"), tr("Quantity"), tr("Code") };
    const int widths[] = { 170, 80, 80 };
    for (int column = 0; column < 3; ++column) {
        auto *viewerColumn = new platform::TableViewerColumn(m_viewer);
        viewerColumn->setText(titles[column]);
        viewerColumn->setWidth(widths[column]);
        viewerColumn->setLabelProvider(std::make_shared<ProfileItemRowLabelProvider>(column));
    }
    table->horizontalHeader()->setStretchLastSection(true);
    m_viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    m_viewer->setComparator(std::make_shared<ProfileItemNameSorter>());
    // The columns, content provider and sorter are in place by now, so the rows appear named and
    // sorted from the first fill.
    rebuildRows();

    platform::FormText *links = toolkit.createFormText(
        client, false, platform::TableWrapData(platform::TableWrapData::FILL_GRAB));
    links->setObjectName(QStringLiteral("pageLinks"));
    // The two hrefs are page ids, which the link listener uses with this editor to change pages,
    // so they must stay the same as the ids of those pages. The four arguments go in with one
    // arg() call, so a percent sign in a translated text is not taken for a place marker.
    links->setText(QStringLiteral("<form><p><a href=\"%1\">%2</a></p><p><a href=\"%3\">%4</a></p></form>")
                       .arg(QLatin1String("com.brantisle.quillmere.pages.EntryItemsPage"),
                           tr("Edit the items"),
                           QLatin1String("com.brantisle.quillmere.pages.EntryPicturesPage"),
                           tr("Edit the pictures")),
        true, false);
    links->addHyperlinkListener(std::make_shared<platform::PageLinkListener>(getEditor()));
}

// Makes the rows afresh from the working copy's items, both on the first fill and on an items
// event. An absent list gives an empty table. The rows are renewed even while there is no table
// yet.
void ThreePageEditorFirstPage::rebuildRows()
{
    m_rows.clear();
    if (const RecordList<RecordLink> &items = working().getFirstItems()) {
        for (const auto &item : *items)
            m_rows.push_back(std::make_shared<ProfileItemRow>(item));
    }
    if (!m_viewer)
        return;
    platform::ElementList elements(m_rows.begin(), m_rows.end());
    m_viewer->setInput(platform::ListInput::ofElements(std::move(elements)));
}

// Enough when values inside existing rows changed. It neither sorts again nor notices added or
// removed items; those need rebuildRows().
void ThreePageEditorFirstPage::refreshRows()
{
    // The table asks its labels afresh when it paints; the rows keep their places.
    if (m_viewer)
        m_viewer->getTable()->viewport()->update();
}

// Fits the longer side to the target and keeps the proportions. With a target of 300, 600 by 400
// gives 300 by 200, and 400 by 600 gives 200 by 300. Smaller pictures are enlarged: 30 by 20 also
// gives 300 by 200. The lower bound of 1 matters for extreme shapes: 3000 by 2 would otherwise be
// cut down to a height of 0. An empty size gives a square of the target.
QSize OpenImageListener::scaledSize(const QSize &size, int target)
{
    const double width = size.width();
    const double height = size.height();
    if (width <= 0 || height <= 0)
        return { target, target };
    if (height < width)
        return { target, std::max(1, static_cast<int>(target / width * height)) };
    return { std::max(1, static_cast<int>(target / height * width)), target };
}

void OpenImageListener::operator()() const
{
    if (!m_page)
        return;
    const std::optional<QString> path = platform::DialogService::instance().chooseOpenFile(
        m_page->getPartControl(), ThreePageEditorFirstPage::tr("Choose a Picture"),
        QDir::homePath(), AppConstants::translated(AppConstants::PICTURE_FILTER));
    if (path)
        load(*path);
}

// Loads without asking for a file, and tells by its result whether the picture was taken over.
// Reading and decoding come before any change to the record, so a file that fails leaves the old
// picture and the dirty state as they were.
bool OpenImageListener::load(const QString &path) const
{
    if (!m_page)
        return false;
    QByteArray bytes;
    QImage image;
    try {
        bytes = platform::ImageScaler::readFile(path);
        image = platform::ImageScaler::decode(bytes);
    } catch (const platform::ImageError &error) {
        platform::DialogService::instance().openError(m_page->getPartControl(),
            ThreePageEditorFirstPage::tr("Choose a Picture"),
            AppConstants::translated(AppConstants::PICTURE_FAILED).arg(error.message()));
        return false;
    }
    // The width of the picture area is the target for both directions, so an upright picture can
    // become taller than the area's own height. showImage() adapts the label to it.
    const QSize size = scaledSize(image.size(), m_page->getImageSize().width());
    const QImage scaled = ImageDataConverter::scale(image, size.width(), size.height());
    DetailProfileRecord &record = m_page->working();
    if (!record.getFirstPart())
        record.setFirstPart(std::make_shared<ImageRecord>());
    const std::shared_ptr<ImageRecord> &picture = record.getFirstPart();
    // The file's bytes are kept unchanged beside a small JPEG copy; the page draws only the copy.
    // The name is the file name up to its last dot, so "garden.old.png" gives "garden.old".
    picture->setImageData(bytes);
    picture->setScaledImageData(platform::ImageScaler::encodeJpeg(scaled));
    picture->setName(QFileInfo(path).completeBaseName());
    // Must follow setScaledImageData(), since it decodes the picture from the record.
    m_page->showImage();
    m_page->getContext()->updateDirty();
    return true;
}

void ShowPictureListener::operator()() const
{
    if (!m_page)
        return;
    const std::shared_ptr<ImageRecord> &picture = m_page->working().getFirstPart();
    if (!picture)
        return;
    // The viewer is given a list with one copy of the picture, not the working record's own
    // object.
    PictureViewerDialog::view(m_page->getPartControl(), ThreePageEditorFirstPage::tr("Picture"),
        { PictureViewerDialog::viewingCopy(*picture) }, 0);
}

// Does nothing when there is no picture, so a needless call does not reach the dirty state.
void RemoveImageListener::operator()() const
{
    if (!m_page || !m_page->working().getFirstPart())
        return;
    m_page->working().setFirstPart(nullptr);
    m_page->showImage();
    // showImage() has just disabled the clear button, which may have had the focus from the click.
    // The focus moves to the choose button, which stays enabled.
    if (QPushButton *choose = m_page->getImageButton(0))
        choose->setFocus();
    m_page->getContext()->updateDirty();
}

} // namespace quillmere
