/*
 * Edits a profile's working copy in three sections: details, picture and values. Field and combo
 * handlers write straight into the copy that the context hands out and then have the context
 * update the dirty state. The column set chosen in the details decides, by its captions, which
 * typed value slots get a field, so choosing another set rebuilds the values section. While the
 * page fills its own controls, m_updating keeps those handlers from writing. Events about text
 * details records either refresh the two combos or rebuild the values.
 */
#include "pages/ColumnTableFormPage.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "model/TextDetailsRecord.h"
#include "model/TextProfileRecord.h"
#include "pages/PictureSection.h"
#include "pages/NoteText.h"
#include "pages/RecordPageFields.h"
#include "platform/base/JavaText.h"
#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/dialogs/MultiLineTextLimit.h"
#include "platform/ui/forms/BlankRestoreFocusListener.h"
#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/wizards/WizardDialog.h"
#include "platform/ui/workbench/PartSite.h"
#include "platform/ui/workbench/WorkbenchWindow.h"
#include "wizards/DecimalVerifyListener.h"
#include "wizards/DigitVerifyListener.h"
#include "wizards/NewRecordWizardC.h"
#include "workbench/ModelLabelProvider.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

namespace quillmere {

namespace {

const auto &log()
{
    static const auto logger = platform::logger("quillmere.ColumnTableFormPage");
    return logger;
}

// Runs an action that Qt or the event admin calls back, and logs a std::exception instead of
// letting it escape into the caller, which cannot be expected to handle it. Exceptions of other
// types still pass through.
void guarded(const char *what, const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::exception &error) {
        LOG4CXX_ERROR(log(), what << ": " << error.what());
    }
}

using Text = std::optional<QString>;
using Profile = TextProfileRecord;

// The kind only picks the validator in rebuildValues; the parsing itself sits in the slot's write
// function, so the two have to agree for each slot.
enum class SlotKind { Text, Integer, Decimal };

// A value slot: how it is written and read, and the column set's caption for it.
struct ValueSlot
{
    const char *objectName;
    SlotKind kind;
    // These are plain function pointers, so the lambdas that the slot macros put here must stay
    // without captures.
    Text (*shown)(const Profile &);
    // Writes the field's text; false when it does not parse (nothing written).
    bool (*write)(Profile &, const Text &);
    // An absent or blank caption means that the column set does not use the slot, and
    // rebuildValues then makes no field for it.
    Text (*caption)(const TextDetailsRecord &);
};

// An absent number stays absent rather than becoming "0"; callers turn it into an empty field with
// value_or.
template<typename T>
Text numberText(const std::optional<T> &value)
{
    return value ? Text(QString::number(*value)) : std::nullopt;
}

// The two optionals answer different questions. The outer one is empty when the text is not a
// number, the inner one when there is no text at all. So absent text is a valid result that clears
// the value, "12" gives 12, and "abc" gives an empty outer optional that leaves the record alone.
std::optional<std::optional<int32_t>> parsedInt(const Text &text)
{
    if (!text)
        return std::optional<int32_t>();
    try {
        // parseInt reports unusable text by throwing; the catch below turns that into the empty
        // outer optional, so typing never raises an error out of a handler.
        return std::optional<int32_t>(platform::JavaText::parseInt(*text));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// Uses the same nested result as parsedInt: absent text succeeds with no value, unreadable text
// fails.
std::optional<std::optional<double>> parsedDecimal(const Text &text)
{
    if (!text)
        return std::optional<double>();
    bool ok = false;
    const double value = text->toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return std::optional<double>(value);
}

// Makes a slot from the names of the profile's getter and setter and the column set's caption
// getter. A text slot has nothing to parse, so its write always reports success.
#define TEXT_SLOT(name, getter, setter, caption)                                                 \
    ValueSlot                                                                                     \
    {                                                                                             \
        name, SlotKind::Text, [](const Profile &p) { return p.getter(); },                        \
            [](Profile &p, const Text &t) {                                                       \
                p.setter(t);                                                                      \
                return true;                                                                      \
            },                                                                                    \
            [](const TextDetailsRecord &c) { return c.caption(); }                                \
    }
// The setter gets *parsed, which is itself an optional, so emptying the field stores an absent
// number. When parsing fails the setter is not called and the profile keeps its last number.
#define INT_SLOT(name, getter, setter, caption)                                                  \
    ValueSlot                                                                                     \
    {                                                                                             \
        name, SlotKind::Integer, [](const Profile &p) { return numberText(p.getter()); },         \
            [](Profile &p, const Text &t) {                                                       \
                const auto parsed = parsedInt(t);                                                 \
                if (parsed)                                                                       \
                    p.setter(*parsed);                                                            \
                return parsed.has_value();                                                        \
            },                                                                                    \
            [](const TextDetailsRecord &c) { return c.caption(); }                                \
    }
#define DECIMAL_SLOT(name, getter, setter, caption)                                              \
    ValueSlot                                                                                     \
    {                                                                                             \
        name, SlotKind::Decimal, [](const Profile &p) { return numberText(p.getter()); },         \
            [](Profile &p, const Text &t) {                                                       \
                const auto parsed = parsedDecimal(t);                                             \
                if (parsed)                                                                       \
                    p.setter(*parsed);                                                            \
                return parsed.has_value();                                                        \
            },                                                                                    \
            [](const TextDetailsRecord &c) { return c.caption(); }                                \
    }

// The position in this table is the slot number used by getValueText and m_values, so reordering
// rows changes what callers get. Slots 0 to 5 are texts, 6 and 7 integers, 8 and 9 decimals; slot
// 6, for example, edits the third number and takes its caption from getText7.
const std::array<ValueSlot, ColumnTableFormPage::VALUE_COUNT> &valueSlots()
{
    static const std::array<ValueSlot, ColumnTableFormPage::VALUE_COUNT> table = { {
        TEXT_SLOT("valueText1", getThirdText, setThirdText, getText1),
        TEXT_SLOT("valueText2", getFourthText, setFourthText, getText2),
        TEXT_SLOT("valueText3", getFifthText, setFifthText, getText3),
        TEXT_SLOT("valueText4", getSixthText, setSixthText, getText4),
        TEXT_SLOT("valueText5", getSeventhText, setSeventhText, getText5),
        TEXT_SLOT("valueText6", getEighthText, setEighthText, getText6),
        INT_SLOT("valueNumber1", getThirdNumber, setThirdNumber, getText7),
        INT_SLOT("valueNumber2", getFourthNumber, setFourthNumber, getText8),
        DECIMAL_SLOT("valueDecimal1", getFirstAmount, setFirstAmount, getText9),
        DECIMAL_SLOT("valueDecimal2", getSecondAmount, setSecondAmount, getText10),
    } };
    return table;
}

#undef TEXT_SLOT
#undef INT_SLOT
#undef DECIMAL_SLOT

// The message explains to the user why the record no longer matches the field: a text that fails
// to parse is left standing but not written.
void markInvalid(QLineEdit *field, bool invalid)
{
    RecordPageFields::markInvalid(field,
        invalid ? QCoreApplication::translate(
                      "ColumnTableFormPage", "Not a number; the last value is kept.")
                : QString());
}

// Delete in a drop-down clears its choice; the viewer then reports no selection.
class ReferenceKeyListener : public QObject
{
public:
    // The combo is the parent, so the filter is destroyed together with the control it watches.
    // The viewer is held weakly because the filter does not own it.
    ReferenceKeyListener(platform::ComboViewer *viewer)
        : QObject(viewer->getCombo())
        , m_viewer(viewer)
    {
        viewer->getCombo()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only the release is handled and swallowed; the press of Delete and the other events get
        // false and go on to the combo.
        if (event->type() == QEvent::KeyRelease && m_viewer
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
            m_viewer->setSelection(platform::ElementList {});
            return true;
        }
        return false;
    }

private:
    QPointer<platform::ComboViewer> m_viewer;
};

// Looks a record up by id in the registry's map. No id and an id the map does not hold both give
// null, so callers need a single check.
std::shared_ptr<TextDetailsRecord> withId(RecordRegistry &registry, std::optional<int32_t> id)
{
    if (!id)
        return nullptr;
    const auto &map = registry.getTextDetailsRecordMap();
    const auto found = map.find(*id);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

// The subscriptions start before createFormContent has made any control, so events can come in
// while the combos and the values section do not exist. The handlers rely on refreshList and
// rebuildValues returning early in that case. Without an activator the page works but follows no
// events.
ColumnTableFormPage::ColumnTableFormPage(platform::FormEditor *editor,
    ColumnEditorRecordContext *context, TextStateKeyListener *keyListener,
    TextStateMouseListener *mouseListener, TextStateFocusListener *focusListener)
    : AppFormPageBase(editor, QString::fromLatin1(PAGE_ID), tr("Profile"))
    , m_context(context)
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
{
    if (AppActivator *activator = AppActivator::getDefault()) {
        m_columnSetSubscription = activator->getEventAdmin().subscribe(
            QLatin1String(RecordRegistry::TOPIC_TEXT_DETAILS_RECORD),
            [this](const platform::Event &event) {
                guarded("Following the column sets", [&] { handleColumnSetEvent(event); });
            });
        m_reloadSubscription = activator->getEventAdmin().subscribe(
            QLatin1String(AppConstants::TOPIC_MODEL_RELOAD), [this](const platform::Event &) {
                guarded("Following a reload", [this] {
                    refreshList(m_referenceA);
                    refreshList(m_referenceB);
                });
            });
    }
}

ColumnTableFormPage::~ColumnTableFormPage() = default;

void ColumnTableFormPage::dispose()
{
    // Both handlers capture this, so the subscriptions end before the base class takes the page
    // down.
    m_columnSetSubscription.reset();
    m_reloadSubscription.reset();
    AppFormPageBase::dispose();
}

bool ColumnTableFormPage::isSubscribed() const
{
    return m_columnSetSubscription.isActive() || m_reloadSubscription.isActive();
}

QLineEdit *ColumnTableFormPage::getText(int index) const
{
    // Callers count the texts from 1 while the array counts from 0: index 1 gives m_texts[0], and
    // 0 or 4 gives null.
    return index >= 1 && index <= 3 ? m_texts[std::size_t(index - 1)] : nullptr;
}

QLineEdit *ColumnTableFormPage::getValueText(int slot) const
{
    // Unlike getText this counts from 0. A valid slot still gives null when the current column set
    // has no caption for it, or when no set is chosen.
    return slot >= 0 && slot < VALUE_COUNT ? m_values[std::size_t(slot)] : nullptr;
}

// Handlers call this after they have changed the working copy, never before, because the dirty
// state has to reflect the new value.
void ColumnTableFormPage::written()
{
    m_context->updateDirtyState();
}

void ColumnTableFormPage::createFormContent(platform::ManagedForm *managedForm)
{
    // Kept because the sections need the toolkit and the form again later, when rebuildValues runs
    // on a new choice or an event.
    m_managedForm = managedForm;
    platform::ScrolledForm *form = managedForm->getForm();
    managedForm->getToolkit().decorateFormHeading(form);
    form->setText(tr("Profile") + tr(": ") + tr("Details, Picture and Values"));

    auto *columns = new platform::ColumnLayout(form->getBody(), 2, 2);
    columns->setColumnSpacing(10, 10);
    columns->setMargins(5, 10, 5, 10);

    // Filling the controls must not count as editing, so the handlers stay muted until all three
    // sections are built. The helpers called in between restore the flag to the value they found,
    // which keeps it set here.
    m_updating = true;
    createDetailsSection(managedForm);
    ColumnEditorRecordContext *context = m_context;
    // The callbacks ask the context for the working copy at each call instead of holding the
    // record, so they act on whichever copy the context has at that moment.
    m_picture = new PictureSection(*this, managedForm,
        [context] { return context->getWorking()->getSecondPart(); },
        [context](std::shared_ptr<ImageRecord> picture) {
            context->getWorking()->setSecondPart(std::move(picture));
        },
        [context] { context->updateDirtyState(); });
    createValuesSection(managedForm);
    m_picture->refresh();
    m_updating = false;
}

void ColumnTableFormPage::listen(QLineEdit *field)
{
    RecordPageFields::attachShared(field, m_keyListener, m_mouseListener, m_focusListener);
}

void ColumnTableFormPage::createDetailsSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    platform::Section *section = createSection(
        managedForm, tr("Details"), tr("The profile's texts, its group and its column set."));
    QWidget *client = section->getClient();
    // Each row fills the five columns: a label plus a field spanning 4, or for the references a
    // label, a combo spanning 3 and a button. Controls fall into place in the order they are
    // created, so the calls below also set the order of the rows.
    auto *grid = new platform::GridLayout(client, 5);
    grid->setVerticalSpacing(8);
    // This reference only supplies the first contents of the controls. The handlers outlive the
    // method and fetch the working copy again each time.
    const Profile &working = *m_context->getWorking();

    const auto name = [](const Profile &p) { return p.getName(); };
    const auto second = [](const Profile &p) { return p.getSecondText(); };
    const auto ninth = [](const Profile &p) { return p.getNinthText(); };
    const std::array<std::function<Text(const Profile &)>, 3> getters = { name, second, ninth };
    const std::array<void (Profile::*)(Text), 3> setters
        = { &Profile::setName, &Profile::setSecondText, &Profile::setNinthText };
    const QString labels[] = { tr("Name"), tr("Short text"), tr("Third text") };
    const char *names[] = { "text1", "text2", "text3" };
    const int limits[] = { FIRST_TEXT_LIMIT, SECOND_TEXT_LIMIT, THIRD_TEXT_LIMIT };

    // One index ties the getters, setters, labels, names and limits together, so the arrays must
    // keep the same order. Index 1, for example, is the short text with setSecondText and
    // SECOND_TEXT_LIMIT.
    const auto addText = [&](std::size_t i) {
        toolkit.createLabel(client, labels[i] + QLatin1Char(':'));
        GridData data(GridData::FILL_HORIZONTAL);
        data.horizontalSpan = 4;
        QLineEdit *field
            = toolkit.createText(client, getters[i](working).value_or(QString()), data);
        field->setObjectName(QLatin1String(names[i]));
        field->setMaxLength(limits[i]);
        m_texts[i] = field;
        // Copied out of the local array because the handler runs long after that array is gone.
        const auto setter = setters[i];
        connect(field, &QLineEdit::textChanged, this, [this, setter](const QString &text) {
            if (m_updating)
                return;
            (m_context->getWorking().get()->*setter)(RecordPageFields::trimmedOrAbsent(text));
            written();
        });
        listen(field);
    };

    addText(0);
    ColumnEditorRecordContext *context = m_context;
    // The name comes from the stored record, since the working copy has already followed every
    // edit of the field and no longer knows the earlier name.
    new platform::BlankRestoreFocusListener(
        m_texts[0], [context] { return context->getStored()->getName().value_or(QString()); },
        this);
    addText(1);

    m_referenceA = createReference(
        client, tr("Group"), QStringLiteral("referenceA"), working.getFirstNumber());
    new ReferenceKeyListener(m_referenceA);
    connect(m_referenceA, &platform::StructuredViewer::selectionChanged, this, [this] {
        if (m_updating)
            return;
        // An empty selection is a real answer here: it is what Delete in the combo leads to, and
        // it makes the group id absent. Choosing a record with id 7 stores 7.
        const platform::ElementList chosen = m_referenceA->getSelectedElements();
        const auto record = chosen.empty()
            ? nullptr
            : std::dynamic_pointer_cast<TextDetailsRecord>(chosen.front());
        m_context->getWorking()->setFirstNumber(record ? record->getId() : std::nullopt);
        written();
    });
    m_referenceB = createReference(
        client, tr("Column set"), QStringLiteral("referenceB"), working.getSecondNumber());
    connect(m_referenceB, &platform::StructuredViewer::selectionChanged, this, [this] {
        if (m_updating)
            return;
        const platform::ElementList chosen = m_referenceB->getSelectedElements();
        const auto record = chosen.empty()
            ? nullptr
            : std::dynamic_pointer_cast<TextDetailsRecord>(chosen.front());
        // The new id must be in the working copy before rebuildValues runs, because columnSet()
        // reads it from there; in the other order the fields of the previous set would be built
        // again.
        m_context->getWorking()->setSecondNumber(record ? record->getId() : std::nullopt);
        rebuildValues();
        written();
    });

    addText(2);

    toolkit.createLabel(client, tr("Number") + QLatin1Char(':'));
    GridData numberData(GridData::BEGINNING, GridData::CENTER, false, false, 4, 1);
    numberData.widthHint = 100;
    m_numberText = toolkit.createText(
        client, numberText(working.getFifthNumber()).value_or(QString()), numberData);
    m_numberText->setObjectName(QStringLiteral("numberText"));
    m_numberText->setMaxLength(NUMBER_LIMIT);
    m_numberText->setValidator(new DigitVerifyListener(m_numberText));
    connect(m_numberText, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_updating)
            return;
        // An emptied field parses to an absent number and clears the value. Text that is not a
        // number marks the field and returns before the write, so the record keeps its last number
        // and the dirty state is not touched.
        const auto parsed = parsedInt(RecordPageFields::trimmedOrAbsent(text));
        markInvalid(m_numberText, !parsed);
        if (!parsed)
            return;
        m_context->getWorking()->setFifthNumber(*parsed);
        written();
    });
    listen(m_numberText);

    toolkit.createLabel(client, tr("Note") + QLatin1Char(':'),
        GridData(GridData::BEGINNING, GridData::BEGINNING, false, false));
    GridData noteData(GridData::FILL_BOTH);
    noteData.horizontalSpan = 4;
    noteData.heightHint = 120;
    m_noteText = toolkit.createMultiLineText(
        client, NoteText::shown(working.getFirstPart()), noteData);
    m_noteText->setObjectName(QStringLiteral("noteText"));
    platform::MultiLineTextLimit::apply(m_noteText, NOTE_LIMIT);
    connect(m_noteText, &QPlainTextEdit::textChanged, this, [this] {
        if (m_updating || !m_noteText)
            return;
        Profile &record = *m_context->getWorking();
        // The existing note part is handed over along with the new text, and the part that comes
        // back replaces it in the working copy.
        record.setFirstPart(
            NoteText::with(record.getFirstPart(), m_noteText->toPlainText()));
        written();
    });
    RecordPageFields::attachShared(m_noteText, m_keyListener, m_mouseListener, m_focusListener);
}

// Makes one row of label, combo and button for a choice among the text details records. The caller
// connects the selection handler after this returns, so the first selection made here does not
// reach it.
platform::ComboViewer *ColumnTableFormPage::createReference(QWidget *client, const QString &label,
    const QString &objectName, std::optional<int32_t> selectedId)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = m_managedForm->getToolkit();
    toolkit.createLabel(client, label + QLatin1Char(':'));
    auto *viewer = new platform::ComboViewer(client);
    viewer->getCombo()->setObjectName(objectName);
    viewer->getCombo()->setMaxVisibleItems(15);
    GridData comboData(GridData::FILL_HORIZONTAL);
    comboData.horizontalSpan = 3;
    // The cast relies on the caller having given the client a GridLayout before the first
    // reference is made.
    static_cast<platform::GridLayout *>(client->layout())->addWidget(viewer->getCombo(), comboData);
    viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    viewer->setLabelProvider(std::make_shared<ModelLabelProvider>());
    // The list has to be filled before the selection below can find its record. An id that
    // resolves to no record leaves the combo without a choice, and the id in the working copy
    // stays as it is.
    refreshList(viewer);
    if (const auto record = withId(*m_context->getRegistry(), selectedId))
        viewer->setSelection(platform::ElementList { record }, true);

    GridData buttonData(22, 22);
    QPushButton *button
        = toolkit.createButton(client, AppConstants::translated(AppConstants::BUTTON_NEW_RECORD),
            buttonData);
    button->setObjectName(objectName + QStringLiteral("Button"));
    button->setToolTip(tr("New text details record..."));
    connect(button, &QPushButton::clicked, this,
        [this] { guarded("Making a text details record", [this] { createColumnSet(); }); });
    return viewer;
}

void ColumnTableFormPage::createColumnSet()
{
    // Both lists hold text details records; their wizard stores and announces the new one.
    NewRecordWizardC wizard;
    platform::WorkbenchWindow *window
        = getEditor() && getEditor()->getSite() ? getEditor()->getSite()->getWorkbenchWindow()
                                                : nullptr;
    // The window is null when the page has no editor or the editor has no site; the wizard then
    // starts without a workbench.
    wizard.init(window ? window->getWorkbench() : nullptr, nullptr);
    // The dialog is given the wizard's address, so the wizard is declared first and is destroyed
    // last.
    platform::WizardDialog dialog(window, &wizard);
    dialog.open();
    refreshList(m_referenceA);
}

// Reloads a combo from the registry and puts the previous choice back, without the working copy
// noticing. A missing combo is skipped, and a missing registry list leaves the combo empty.
void ColumnTableFormPage::refreshList(platform::ComboViewer *viewer)
{
    if (!viewer)
        return;
    const platform::ElementList selected = viewer->getSelectedElements();
    // The old flag is saved rather than simply cleared afterwards, because this also runs inside
    // createFormContent. Setting false there would let the remaining setup write into the record.
    const bool wasUpdating = m_updating;
    m_updating = true;
    platform::ElementList records;
    if (const auto list = m_context->getRegistry()->getTextDetailsRecordList())
        records.assign(list->begin(), list->end());
    // New input can change the selection, and without the muted handlers that would overwrite the
    // chosen id.
    viewer->setInput(platform::ListInput::ofElements(std::move(records)));
    if (!selected.empty())
        viewer->setSelection(selected, false);
    m_updating = wasUpdating;
}

// Resolved anew on each call, so it follows both the id in the working copy and the registry's
// current record. Null means that no set is chosen or that its id is unknown.
std::shared_ptr<TextDetailsRecord> ColumnTableFormPage::columnSet() const
{
    return withId(*m_context->getRegistry(), m_context->getWorking()->getSecondNumber());
}

void ColumnTableFormPage::createValuesSection(platform::ManagedForm *managedForm)
{
    // The section must be stored and have its grid before rebuildValues runs, since that method
    // returns early without a section and adds its controls to the grid. The grid's four columns
    // hold a label and a field spanning 3.
    m_valuesSection = createSection(managedForm, tr("Values"),
        tr("The values that the chosen column set names."));
    auto *grid = new platform::GridLayout(m_valuesSection->getClient(), 4);
    grid->setVerticalSpacing(10);
    rebuildValues();
}

// Throws away the value fields and makes them again from the current column set and the working
// copy. Values already written survive, also those of slots the set does not show, while text that
// did not parse gives way to the last value. It must not be called from a value field's own
// signal, as it deletes that field.
void ColumnTableFormPage::rebuildValues()
{
    if (!m_valuesSection || !m_managedForm)
        return;
    using platform::GridData;
    // Only direct children are collected, because deleting a widget deletes its descendants too; a
    // recursive list would then hold dangling pointers.
    QWidget *client = m_valuesSection->getClient();
    for (QWidget *child : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        delete child;
    // Slots that get no field below must read as null instead of keeping an entry from the
    // previous set.
    m_values = {};

    const std::shared_ptr<TextDetailsRecord> set = columnSet();
    platform::FormToolkit &toolkit = m_managedForm->getToolkit();
    const Profile &working = *m_context->getWorking();
    const bool wasUpdating = m_updating;
    m_updating = true;
    // Without a set the loop does not run and the section stays empty. With captions only in
    // getText1 and getText7, two rows appear, held in m_values[0] and m_values[6]; the index stays
    // the slot number, not the row number.
    for (std::size_t i = 0; set && i < valueSlots().size(); ++i) {
        const ValueSlot &slot = valueSlots()[i];
        const std::optional<QString> caption = slot.caption(*set);
        // Trimmed only for this test, so a caption of mere spaces counts as unused while a real
        // caption is shown as it was entered.
        if (!caption || platform::JavaText::trim(*caption).isEmpty())
            continue;
        toolkit.createLabel(client, *caption + QLatin1Char(':'));
        GridData data(GridData::FILL_HORIZONTAL);
        data.horizontalSpan = 3;
        QLineEdit *field
            = toolkit.createText(client, slot.shown(working).value_or(QString()), data);
        field->setObjectName(QLatin1String(slot.objectName));
        field->setMaxLength(VALUE_LIMIT);
        if (slot.kind == SlotKind::Integer)
            field->setValidator(new DigitVerifyListener(field));
        else if (slot.kind == SlotKind::Decimal)
            field->setValidator(new DecimalVerifyListener(field));
        m_values[i] = field;
        const auto write = slot.write;
        connect(field, &QLineEdit::textChanged, this, [this, field, write](const QString &text) {
            if (m_updating)
                return;
            // The slot's write function both parses and stores. On false nothing was stored, so
            // the field is marked and the dirty state left alone; the next text that parses
            // removes the mark.
            const bool parsed = write(*m_context->getWorking(), RecordPageFields::trimmedOrAbsent(text));
            markInvalid(field, !parsed);
            if (parsed)
                written();
        });
        listen(field);
    }
    m_updating = wasUpdating;
    client->updateGeometry();
    // The number of rows may have changed, so the form has to be laid out again around the
    // section.
    if (m_managedForm->getForm())
        m_managedForm->getForm()->reflow(true);
}

// Splits the events in two. Any action other than a change may alter which records exist, so both
// combos are reloaded; a change matters here only for the captions of the chosen set.
void ColumnTableFormPage::handleColumnSetEvent(const platform::Event &event)
{
    const QString action
        = event.properties.value(QLatin1String(RecordRegistry::PROPERTY_ACTION)).toString();
    if (action != QLatin1String(RecordRegistry::ACTION_CHANGED)) {
        // Both lists hold text details records: the group list follows too.
        refreshList(m_referenceA);
        refreshList(m_referenceB);
        return;
    }
    // The record travels as a generic object pointer. A missing property or an object of another
    // class gives null, and the event is then ignored.
    const auto record = std::dynamic_pointer_cast<TextDetailsRecord>(
        event.properties.value(QLatin1String(RecordRegistry::PROPERTY_RECORD))
            .value<platform::ObjectPtr>());
    // The id's presence is tested first because two empty optionals compare equal: a record
    // without an id would otherwise match a profile that has no column set.
    if (record && record->getId() && record->getId() == m_context->getWorking()->getSecondNumber())
        rebuildValues();
}

} // namespace quillmere
