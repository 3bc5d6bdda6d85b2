/*
 * Builds the editor page for an entry's linked items and carries each edit straight into the
 * working record. Selecting a row in the items table sets m_selectedItem, and refreshFromItem then
 * fills the details form and the sub-items table from it. The field handlers write to that same
 * item and call updateDirty on the holder, so there is no separate apply step. While fields are
 * filled by code, m_updating is set, which keeps the handlers from storing what they are merely
 * being shown. Subscribed events refresh the choice lists and date formats, and changes to the
 * item list, an item's name or its order number are posted as events in turn.
 */
#include "pages/EntryOverviewPage.h"

#include "core/AppActivator.h"
#include "core/ItemListBDao.h"
#include "core/RecordDaoConstants.h"
#include "core/RecordRegistry.h"
#include "editors/ContextConnection.h"
#include "editors/ItemRowSorter.h"
#include "editors/ItemTextComparator.h"
#include "editors/RecordQueryHelper.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "model/AppConstants.h"
#include "model/CompositeRecord.h"
#include "model/DetailProfileRecord.h"
#include "model/EntryMeasureItem.h"
#include "model/EntryRecord.h"
#include "model/FlaggedLookupC.h"
#include "model/ItemListA.h"
#include "model/ItemListB.h"
#include "model/ItemListEntryB.h"
#include "model/KeyedTextRecord.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "model/PositionedLinkRecord.h"
#include "pages/ChoiceClearKeyListener.h"
#include "pages/ChoiceList.h"
#include "pages/EntityColumnLabelProvider.h"
#include "pages/ItemNameNumber.h"
#include "pages/ItemRow.h"
#include "pages/LookupNoteText.h"
#include "pages/ParentChoiceFilter.h"
#include "pages/RecordPageFields.h"
#include "platform/base/JavaText.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FocusTrackingListener.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/TableWrapData.h"
#include "platform/ui/forms/TableWrapLayout.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/EditingSupport.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableColumnLayout.h"
#include "platform/ui/viewers/TableViewerColumn.h"
#include "platform/ui/viewers/TextCellEditor.h"
#include "platform/ui/wizards/WizardDialog.h"
#include "platform/ui/workbench/SafeRunner.h"
#include "wizards/DateTimeHelper.h"
#include "wizards/DigitVerifyListener.h"
#include "wizards/OverviewItemWizard.h"
#include "wizards/TextPairWizard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace quillmere {

namespace {

// The context string must stay equal to the one in the QT_TRANSLATE_NOOP marks, since Qt looks a
// text up by context and source text together. With a different context the lookup finds nothing
// and the source text is shown.
QString translated(const char *text)
{
    return QCoreApplication::translate("EntryOverviewPage", text);
}

QString labelText(const char *text)
{
    return translated(text) + QLatin1Char(':');
}

// The labels are kept untranslated because constants are initialised before a translator can be
// installed. They go through translated() or labelText() when the controls are built.
const char *const FIRST_DATE_LABEL = QT_TRANSLATE_NOOP("EntryOverviewPage", "First date");
const char *const SECOND_DATE_LABEL = QT_TRANSLATE_NOOP("EntryOverviewPage", "Second date");
// Indexed by choice number minus one, so the order must match the switches in createChoice and
// choiceSelected: entry 0 labels choice 1, entry 5 labels choice 6.
const char *const CHOICE_LABELS[EntryOverviewPage::CHOICE_COUNT] = {
    QT_TRANSLATE_NOOP("EntryOverviewPage", "Group"),
    QT_TRANSLATE_NOOP("EntryOverviewPage", "Group entry"),
    QT_TRANSLATE_NOOP("EntryOverviewPage", "Profile list"),
    QT_TRANSLATE_NOOP("EntryOverviewPage", "Note list"),
    QT_TRANSLATE_NOOP("EntryOverviewPage", "Reference"),
    QT_TRANSLATE_NOOP("EntryOverviewPage", "Profile"),
};
const char *const NUMBER_LABELS[EntryOverviewPage::NUMBER_COUNT] = {
    QT_TRANSLATE_NOOP("EntryOverviewPage", "Count"),
    QT_TRANSLATE_NOOP("EntryOverviewPage", "First number"),
    QT_TRANSLATE_NOOP("EntryOverviewPage", "Second number"),
    QT_TRANSLATE_NOOP("EntryOverviewPage", "Third number"),
};

using NumberGetter = const std::optional<int32_t> &(PositionedLinkRecord::*)() const;
// Field n shows the record's number n+1: field 1 reads the second number, field 4 the fifth. The
// first number is left out because newItem stores the entry's id there, and the sixth is asked for
// in askItemNumber. The switch in numberEdited must keep the same mapping, or a value would be
// shown from one number and stored in another.
const NumberGetter NUMBER_GETTERS[EntryOverviewPage::NUMBER_COUNT]
    = { &PositionedLinkRecord::getSecondNumber, &PositionedLinkRecord::getThirdNumber,
          &PositionedLinkRecord::getFourthNumber, &PositionedLinkRecord::getFifthNumber };

constexpr int DATE_WIDTH = 160;
constexpr int NUMBER_WIDTH = 40;
// Nine digits keep the largest answer, 999999999, below the 32-bit limit of 2147483647, so an
// accepted order number always fits.
constexpr int NUMBER_DIGITS_ASKED = 9;

template<typename List>
platform::ElementList elementsOf(const List &list)
{
    platform::ElementList elements;
    // A missing list counts as an empty one, so callers can pass a record's optional list without
    // testing it first.
    if (list)
        elements.assign(list->begin(), list->end());
    return elements;
}

// Gives the table rows and the date fields one common format. Without an activator it is built
// from the default date pattern and the time suffix, the same two-part form that
// datePatternChanged uses.
DateTimeFormat rowFormat()
{
    const AppActivator *activator = AppActivator::getDefault();
    return activator ? activator->getDateTimeFormat()
                     : DateTimeFormat(QString::fromLatin1(AppActivator::DATE_PATTERN_DEFAULT)
                         + QLatin1String(AppActivator::TIME_SUFFIX));
}

// The chosen element, or null for no choice (nothing or the empty entry).
platform::ObjectPtr chosen(const platform::ComboViewer *viewer)
{
    // Index -1 means nothing is selected and 0 is taken as the empty entry, so real choices start
    // at 1. The NoChoice test further down still catches the empty entry if it is found at another
    // index.
    if (!viewer || viewer->getCombo()->currentIndex() < 1)
        return nullptr;
    const platform::ElementList selected = viewer->getSelectedElements();
    return selected.empty() || NoChoice::is(selected.front()) ? nullptr : selected.front();
}

// The registry's profile for a stored reference (which may hold only the id).
std::shared_ptr<DetailProfileRecord> registryProfile(
    const RecordRegistry &registry, const std::shared_ptr<DetailProfileRecord> &profile)
{
    // Searches the registry list with equals rather than by pointer, because the stored reference
    // is usually a different object from the registry's. If there is no list or no match, the
    // stored reference itself comes back, so the result is null only for a null argument.
    if (!profile)
        return nullptr;
    if (const auto profiles = registry.getDetailProfileRecordList()) {
        for (const auto &candidate : *profiles) {
            if (candidate && candidate->equals(profile.get()))
                return candidate;
        }
    }
    return profile;
}

// The client of a table section: a grid of two columns, the table and its
// buttons, with thin margins.
QWidget *tableSectionClient(platform::Section *section)
{
    QWidget *client = section->getClient();
    // The two columns are filled in call order: createHeldTable takes the first cell and
    // createTableButtons the second. Creating the buttons first would swap them.
    auto *grid = new platform::GridLayout(client, 2);
    grid->setMarginWidth(1);
    grid->setMarginHeight(1);
    grid->setMarginBottom(1);
    return client;
}

// A table with a header in a holder of the given size, the next cell of the
// client's grid; the caller gives it its columns.
platform::TableViewer *createHeldTable(platform::FormToolkit &toolkit, QWidget *client,
    int widthHint, int heightHint, const QString &objectName, bool linesVisible)
{
    using platform::GridData;
    GridData holderData(GridData::FILL_HORIZONTAL);
    holderData.verticalAlignment = GridData::BEGINNING;
    holderData.widthHint = widthHint;
    holderData.heightHint = heightHint;
    holderData.horizontalIndent = 1;
    holderData.verticalIndent = 1;
    // The holder, not the table, carries the size hints and takes the grid cell. The table fills
    // it through a box layout without margins.
    QWidget *holder = toolkit.createComposite(client, holderData);
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    auto *viewer = new platform::TableViewer(holder);
    viewer->getTable()->setObjectName(objectName);
    holderLayout->addWidget(viewer->getTable());
    viewer->setHeaderVisible(true);
    viewer->setLinesVisible(linesVisible);
    return viewer;
}

// A resizable, movable column of the table, laid out by its weight data.
platform::TableViewerColumn *addColumn(platform::TableViewer *viewer,
    platform::TableColumnLayout *columns, const QString &title, int width,
    const platform::ColumnWeightData &weight,
    std::shared_ptr<platform::ColumnLabelProvider> labelProvider)
{
    auto *column = new platform::TableViewerColumn(viewer);
    column->setText(title);
    column->setWidth(width);
    column->setResizable(true);
    column->setMoveable(true);
    column->setLabelProvider(std::move(labelProvider));
    columns->setColumnData(column, weight);
    return column;
}

// The column buttons of a table section, each run through SafeRunner.
template<std::size_t N>
QWidget *createTableButtons(QWidget *client,
    const std::vector<platform::FormControlHelper::ActionButton> &actions,
    std::array<QPointer<QPushButton>, N> &buttons, const char *where)
{
    // The helper hands back the buttons it made, and they are copied by position. An array index
    // therefore means the same as the position in the actions list. The loop stops at the shorter
    // of the two, and slots beyond that stay null.
    std::vector<QPushButton *> made;
    QWidget *box
        = platform::FormControlHelper::createActionButtonBox(client, actions, made, true, where);
    platform::setLayoutData(box, platform::GridData(platform::GridData::VERTICAL_ALIGN_BEGINNING));
    for (std::size_t i = 0; i < buttons.size() && i < made.size(); ++i)
        buttons[i] = made[i];
    return box;
}

// The text of a sub-item's second column: trimmed and cut to the limit.
class SubItemEditingSupport final : public platform::EditingSupport
{
public:
    SubItemEditingSupport(platform::StructuredViewer *viewer, RecordQueryHelper *holder)
        : EditingSupport(viewer)
        , m_holder(holder)
    { }

    bool canEdit(const platform::ObjectPtr &) const override { return true; }
    std::shared_ptr<platform::CellEditor> getCellEditor(const platform::ObjectPtr &) const override
    {
        return std::make_shared<platform::TextCellEditor>();
    }
    QVariant getValue(const platform::ObjectPtr &element) const override
    {
        // A missing text is offered to the cell editor as an empty string. An element of another
        // type gives an empty string too.
        const auto *item = dynamic_cast<const KeyedTextRecord *>(element.get());
        return item ? item->getText().value_or(QString()) : QString();
    }
    void setValue(const platform::ObjectPtr &element, const QVariant &value) override
    {
        auto *item = dynamic_cast<KeyedTextRecord *>(element.get());
        if (!item)
            return;
        // Trimming comes before cutting, so blanks in front do not use up the limit: "  ab  " is
        // stored as "ab". Cutting first could drop wanted characters in favour of blanks.
        const QString text
            = platform::JavaText::trim(value.toString()).left(EntryOverviewPage::SUB_ITEM_TEXT_LIMIT);
        // An emptied cell is stored as no text rather than as an empty string, so getText has a
        // single form for a sub-item without text.
        item->setText(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
        // Only the edited element is shown again, then the holder is told to compare for changes.
        // The record has to be changed before both calls, since they look at its new state.
        getViewer()->update(element);
        m_holder->updateDirty();
    }

private:
    // Not owned; the holder has to outlive the table's editing support.
    RecordQueryHelper *m_holder;
};

} // namespace

// The holder must not be null and must already have a working record: the initialisers ask it for
// one, and the body reads the record's items at once. The controls come later, in
// createFormContent, so event handlers registered here have to cope with viewers and fields that
// do not exist yet.
EntryOverviewPage::EntryOverviewPage(platform::FormEditor *editor, RecordQueryHelper *holder,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : AppFormPageBase(editor, QString::fromLatin1(AppConstants::ENTRY_PAGE_OVERVIEW),
          translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Overview")))
    , m_holder(holder)
    , m_record(holder->getWorking())
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
{
    // A name without a number after its last underscore does not count.
    if (const auto &items = m_record->getLinkRecords()) {
        // Finds the highest number in use so that newItem can propose the next one. Names ending
        // in "_3", "_12" and "_x" give 12, and the next proposal ends in "_13". Null items and
        // items without a name are passed over.
        for (const auto &item : *items) {
            const std::optional<int> number = item
                ? ItemNameNumber::afterLastUnderscore(item->getName().value_or(QString()))
                : std::nullopt;
            if (number && *number > m_highestItemNumber)
                m_highestItemNumber = *number;
        }
    }
    // Without an activator there is no event service, so the page works but does not follow
    // outside changes.
    AppActivator *activator = AppActivator::getDefault();
    if (!activator)
        return;
    platform::EventAdmin &events = activator->getEventAdmin();
    // Turns a plain function into an event handler that ignores the event and runs through
    // SafeRunner under the given name. The date pattern subscription is written out separately
    // because its handler needs the event itself.
    const auto guarded = [](const char *where, std::function<void()> work) {
        return [where, work = std::move(work)](const platform::Event &) {
            platform::SafeRunner::run(where, work);
        };
    };
    // The topic ends in the related record's id, for instance "CompositeRecord/7" for id 7, so a
    // related record without an id cannot be followed and gets no subscription.
    const auto &related = m_record->getRelatedRecord();
    if (related && related->getId()) {
        m_eventRegistrations.push_back(events.subscribe(
            QLatin1String(AppConstants::TOPIC_ITEMS_PREFIX) + QStringLiteral("CompositeRecord/")
                + QString::number(*related->getId()),
            guarded("Overview related lists", [this] { relatedListsChanged(); })));
    }
    // Maps each registry topic to the choice whose list it feeds. Choices 1 and 2 are absent
    // because their lists come from the related record, which has its own subscription above.
    const std::pair<const char *, int> registryTopics[] = {
        { RecordRegistry::TOPIC_ITEM_LIST_B, 4 },
        { RecordRegistry::TOPIC_FLAGGED_LOOKUP_C, 5 },
        { RecordRegistry::TOPIC_DETAIL_PROFILE_RECORD, 6 },
        { RecordRegistry::TOPIC_ITEM_LIST_A, 3 },
    };
    for (const auto &[topic, number] : registryTopics) {
        // The capture is written as number = number because a structured binding cannot be
        // captured by its bare name before C++20. It also gives the handler its own copy, which
        // outlives the loop.
        m_eventRegistrations.push_back(events.subscribe(QLatin1String(topic),
            guarded("Overview choice list", [this, number = number] { choiceListChanged(number); })));
    }
    m_eventRegistrations.push_back(events.subscribe(QLatin1String(AppConstants::TOPIC_DATE_PATTERN),
        [this](const platform::Event &event) {
            // The event is captured by reference, which relies on run finishing its work before
            // this handler returns.
            platform::SafeRunner::run(
                "Overview date pattern", [this, &event] { datePatternChanged(event); });
        }));
}

EntryOverviewPage::~EntryOverviewPage() = default;

// Null until createItemsSection has made the buttons.
QPushButton *EntryOverviewPage::getItemButton(ItemButton button) const
{
    return m_itemButtons[static_cast<std::size_t>(button)];
}

QPushButton *EntryOverviewPage::getSubItemButton(SubItemButton button) const
{
    return m_subItemButtons[static_cast<std::size_t>(button)];
}

// Choices are numbered from 1 while the array starts at 0: number 2 reads slot 1, and 0 or 7 gives
// null. Callers test for null, so handlers that fire before the form is built simply do nothing.
platform::ComboViewer *EntryOverviewPage::getChoiceViewer(int number) const
{
    return number >= 1 && number <= CHOICE_COUNT ? m_choiceViewers[static_cast<std::size_t>(number - 1)]
                                                 : nullptr;
}

// Numbered from 1 like the choices, with null for a number outside 1 to NUMBER_COUNT.
QLineEdit *EntryOverviewPage::getNumberText(int number) const
{
    return number >= 1 && number <= NUMBER_COUNT ? m_numberTexts[static_cast<std::size_t>(number - 1)]
                                                 : nullptr;
}

void EntryOverviewPage::dispose()
{
    // The subscriptions go first, because their handlers hold a bare pointer to this page and must
    // not be called while the base class is taking it down.
    m_eventRegistrations.clear();
    AppFormPageBase::dispose();
}

QWidget *EntryOverviewPage::shell() const
{
    // The window that parents the page's dialogs and wizards. Null as long as the page has no part
    // control.
    return getPartControl() ? getPartControl()->window() : nullptr;
}

void EntryOverviewPage::listenTo(QWidget *field)
{
    // Date fields, number fields, choices and the note all share the three listeners passed to the
    // constructor, so a new input field should be passed through here too.
    RecordPageFields::attachShared(field, m_keyListener, m_mouseListener, m_focusListener);
}

void EntryOverviewPage::createFormContent(platform::ManagedForm *managedForm)
{
    platform::ScrolledForm *form = managedForm->getForm();
    managedForm->getToolkit().decorateFormHeading(form);
    form->setText(translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Entry"))
        + QLatin1String(AppConstants::ENTRY_NAME_SEPARATOR)
        + translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Linked Items")));
    auto *columns = new platform::ColumnLayout(form->getBody(), 2, 2);
    columns->setColumnSpacing(10, 10);
    columns->setMargins(0, 10, 5, 10);

    // The sections are created in the order they are to appear. All of them must exist before the
    // focus tracker and refreshFromItem below, which work on their controls.
    createItemsSection(managedForm);
    createDetailsSection(managedForm);
    createSubItemsSection(managedForm);

    // The items section's control that had the focus last gets it back.
    if (!m_focusTracker)
        m_focusTracker = new platform::FocusTrackingListener(this);
    // Only the items table and two of its buttons are tracked, so setFocus returns to one of these
    // even if the user last typed in a details field.
    m_focusTracker->watch(m_itemsViewer->getTable())
        ->watch(m_itemButtons[NEW_ITEM])
        ->watch(m_itemButtons[REMOVE_ITEM]);
    // With no item selected yet, this collapses the details and sub-items sections and disables
    // the buttons that need an item. The first row is chosen later, in setFocus.
    refreshFromItem();
}

void EntryOverviewPage::createItemsSection(platform::ManagedForm *managedForm)
{
    m_itemsSection = createSection(managedForm,
        translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Linked Items")),
        translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "The entry's items in their order.")));
    QWidget *client = tableSectionClient(m_itemsSection);
    m_itemsViewer = createHeldTable(
        managedForm->getToolkit(), client, 300, 400, QStringLiteral("itemsTable"), false);
    auto *columns = new platform::TableColumnLayout(m_itemsViewer);
    // Pairs each column title with the ItemRow method that gives its text. The titles are still
    // untranslated here and are translated when the column is added.
    const std::pair<const char *, QString (ItemRow::*)() const> COLUMNS[] = {
        { QT_TRANSLATE_NOOP("EntryOverviewPage", "Name"), &ItemRow::getNameText },
        { FIRST_DATE_LABEL, &ItemRow::getFirstDateText },
        { SECOND_DATE_LABEL, &ItemRow::getSecondDateText },
    };
    for (const auto &[title, text] : COLUMNS) {
        // All three columns carry the same weight of 33, so they share the table's width evenly.
        addColumn(m_itemsViewer, columns, translated(title), 100, { 33, 100, true },
            EntityColumnLabelProvider::of(text));
    }
    // The content provider and the sorter are in place before the rows are set, so the first fill
    // is already sorted. The selection handler is connected after the fill and hears only later
    // changes.
    m_itemsViewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    m_itemsViewer->setComparator(std::make_shared<ItemRowSorter>());
    fillItemRows();
    connect(m_itemsViewer, &platform::StructuredViewer::selectionChanged, this, [this] {
        platform::SafeRunner::run("Overview item selection", [this] {
            // The table holds ItemRow wrappers, so the selected row is unwrapped to the item
            // behind it. An empty selection sets m_selectedItem to null, which makes
            // refreshFromItem collapse the two lower sections.
            const platform::ElementList selected = m_itemsViewer->getSelectedElements();
            const auto *row
                = selected.empty() ? nullptr : dynamic_cast<const ItemRow *>(selected.front().get());
            m_selectedItem = row ? row->getItem() : nullptr;
            refreshFromItem();
        });
    });

    // The order of the actions must match the ItemButton values, because m_itemButtons is indexed
    // with them. A swapped pair would make updateSubItemButtons enable and disable the wrong
    // buttons.
    createTableButtons(client,
        { { translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "New Item")) + QStringLiteral("..."),
              QStringLiteral("newItemButton"), [this] { newItem(); } },
            { translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Remove")),
                QStringLiteral("removeItemButton"), [this] { removeItem(); } },
            { translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Number...")),
                QStringLiteral("itemNumberButton"), [this] { askItemNumber(); } },
            { translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Rename...")),
                QStringLiteral("itemNameButton"), [this] { askItemName(); } } },
        m_itemButtons, "Overview item button");
}

void EntryOverviewPage::createDetailsSection(platform::ManagedForm *managedForm)
{
    using platform::DateTimeField;
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    m_detailsSection = createSection(managedForm,
        translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Details")),
        translated(QT_TRANSLATE_NOOP(
            "EntryOverviewPage", "The dates, choices, numbers and note of the chosen item.")));
    QWidget *client = m_detailsSection->getClient();
    // Every line of the form has to fill exactly seven columns, or later controls slide into the
    // wrong cells. The dates take 1+3+1+2, a choice or the note takes 1+6, and the line with three
    // numbers takes 1+1+1+2+1+1.
    auto *grid = new platform::GridLayout(client, 7);
    grid->setVerticalSpacing(8);
    GridData indented;
    indented.horizontalIndent = 10;

    // The helper itself may capture by reference because it is called only within this method. The
    // handler it connects lives on afterwards, so it captures the page and the field pointer by
    // value.
    const auto makeDate = [&](int span, const char *objectName) {
        auto *field = new DateTimeField(DateTimeField::Kind::DateTime, client);
        field->setObjectName(QLatin1String(objectName));
        field->setPattern(rowFormat().pattern());
        field->setNullText(AppConstants::translated(AppConstants::EMPTY_DATE));
        GridData data;
        data.widthHint = DATE_WIDTH;
        data.horizontalSpan = span;
        grid->addWidget(field, data);
        listenTo(field);
        connect(field, &DateTimeField::selectionChanged, this, [this, field] {
            platform::SafeRunner::run("Overview date", [this, field] { dateEdited(field); });
        });
        return field;
    };
    // Creates number field 1 to 4 and files it under number minus one. The handler keeps only the
    // number and looks the field up again through getNumberText. The validator is a child of the
    // field and is deleted with it.
    const auto makeNumber = [&](int number, int span, int indent) {
        GridData data;
        data.widthHint = NUMBER_WIDTH;
        data.horizontalSpan = span;
        data.horizontalIndent = indent;
        QLineEdit *text = toolkit.createText(client, QString(), data);
        text->setObjectName(QStringLiteral("numberText%1").arg(number));
        text->setMaxLength(NUMBER_LIMIT);
        text->setValidator(new DigitVerifyListener(text));
        connect(text, &QLineEdit::textChanged, this, [this, number] {
            platform::SafeRunner::run("Overview number", [this, number] { numberEdited(number); });
        });
        listenTo(text);
        m_numberTexts[static_cast<std::size_t>(number - 1)] = text;
    };

    toolkit.createLabel(client, labelText(FIRST_DATE_LABEL));
    m_firstDate = makeDate(3, "firstDate");
    toolkit.createLabel(client, labelText(SECOND_DATE_LABEL), indented);
    m_secondDate = makeDate(2, "secondDate");
    // Choices must be created in ascending order: the filter of choice 2 is given the viewer of
    // choice 1, and that of choice 6 the viewer of choice 5, each read from its slot at that
    // moment. The drop-down shows 10 entries for choices 1 and 2, and 10 + 5 = 15 for choice 3.
    for (int number = 1; number <= 3; ++number) {
        toolkit.createLabel(client, labelText(CHOICE_LABELS[number - 1]));
        createChoice(client, number, 10 + (number > 2 ? 5 : 0));
    }
    toolkit.createLabel(client, labelText(NUMBER_LABELS[0]));
    makeNumber(1, 6, 0);
    for (int number = 4; number <= 6; ++number) {
        toolkit.createLabel(client, labelText(CHOICE_LABELS[number - 1]));
        createChoice(client, number, 15);
    }
    toolkit.createLabel(client, labelText(NUMBER_LABELS[1]));
    makeNumber(2, 1, 0);
    toolkit.createLabel(client, labelText(NUMBER_LABELS[2]), indented);
    makeNumber(3, 2, 0);
    toolkit.createLabel(client, labelText(NUMBER_LABELS[3]), indented);
    makeNumber(4, 1, 10);

    GridData noteLabel;
    noteLabel.verticalAlignment = GridData::BEGINNING;
    toolkit.createLabel(client, labelText(QT_TRANSLATE_NOOP("EntryOverviewPage", "Note")), noteLabel);
    GridData noteHolderData(GridData::FILL_HORIZONTAL);
    noteHolderData.heightHint = 172;
    noteHolderData.horizontalSpan = 6;
    QWidget *noteHolder = toolkit.createComposite(client, noteHolderData);
    auto *wrap = new platform::TableWrapLayout(noteHolder, 1);
    wrap->setMargins(2, 0, 2, 1);
    platform::TableWrapData noteData(platform::TableWrapData::FILL_GRAB);
    noteData.heightHint = 170;
    noteData.grabVertical = true;
    m_noteText = toolkit.createMultiLineText(noteHolder, QString(), noteData);
    m_noteText->setObjectName(QStringLiteral("noteText"));
    m_noteText->setPlaceholderText(translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "No note")));
    // Tab moves on to the next control instead of putting a tab character into the note.
    m_noteText->setTabChangesFocus(true);
    connect(m_noteText, &QPlainTextEdit::textChanged, this,
        [this] { platform::SafeRunner::run("Overview note", [this] { noteEdited(); }); });
    listenTo(m_noteText);
}

// Sets up one choice with its list, filter and handler. The lists are passed as functions, so a
// later refresh can pick up what the holder or registry has by then. These functions capture the
// holder and not the page, so the holder must live at least as long as the viewers.
void EntryOverviewPage::createChoice(QWidget *client, int number, int visibleItems)
{
    using platform::GridData;
    auto *viewer = new platform::ComboViewer(client);
    QComboBox *combo = viewer->getCombo();
    combo->setObjectName(QStringLiteral("choiceCombo%1").arg(number));
    combo->setMaxVisibleItems(visibleItems);
    GridData data(GridData::FILL_HORIZONTAL);
    data.horizontalSpan = 6;
    static_cast<platform::GridLayout *>(client->layout())->addWidget(combo, data);
    viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    viewer->setLabelProvider(std::make_shared<ChoiceLabelProvider>());
    viewer->setComparator(std::make_shared<ChoiceSorter>());
    RecordQueryHelper *holder = m_holder;
    switch (number) {
    case 1:
        viewer->setInput(choiceInput([holder] { return elementsOf(holder->getRelatedRecords()); }));
        break;
    case 2:
        // Narrows the group entries to those whose parent id is the id of the group chosen in
        // choice 1. The first function reads the id from a candidate, the second from the parent
        // choice.
        viewer->addFilter(std::make_shared<ParentChoiceFilter>(
            m_choiceViewers[0],
            [](const platform::ObjectPtr &element) {
                const auto *lookup = dynamic_cast<const NamedLookupRecord *>(element.get());
                return lookup ? lookup->getParentId() : std::nullopt;
            },
            [](const platform::ObjectPtr &element) {
                const auto *group = dynamic_cast<const NamedGroupRecord *>(element.get());
                return group ? group->getId() : std::nullopt;
            }));
        viewer->setInput(choiceInput([holder] {
            platform::ElementList elements;
            if (const auto &details = holder->getRelatedDetails()) {
                // The related details are a list of lists, which is flattened here into one list
                // with the entries of every group. The filter above then does the narrowing, so
                // changing the group needs only a refresh and no new input.
                for (const auto &lookups : *details) {
                    const platform::ElementList more = elementsOf(lookups);
                    elements.insert(elements.end(), more.begin(), more.end());
                }
            }
            return elements;
        }));
        break;
    case 3:
        viewer->setInput(choiceInput(
            [holder] { return elementsOf(holder->registry()->getItemListAList()); }));
        break;
    case 4:
        viewer->setInput(choiceInput(
            [holder] { return elementsOf(holder->registry()->getItemListBList()); }));
        break;
    case 5:
        viewer->setInput(choiceInput(
            [holder] { return elementsOf(holder->registry()->getFlaggedLookupCList()); }));
        break;
    default:
        // Choice 6 depends on choice 5 as choice 2 does on choice 1: a profile is matched by the
        // id of its first link. A profile without that link offers no parent id.
        viewer->addFilter(std::make_shared<ParentChoiceFilter>(
            m_choiceViewers[4],
            [](const platform::ObjectPtr &element) {
                const auto *profile = dynamic_cast<const DetailProfileRecord *>(element.get());
                return profile && profile->getFirstLink() ? profile->getFirstLink()->getId()
                                                          : std::nullopt;
            },
            [](const platform::ObjectPtr &element) {
                const auto *lookup = dynamic_cast<const FlaggedLookupC *>(element.get());
                return lookup ? lookup->getId() : std::nullopt;
            }));
        viewer->setInput(choiceInput(
            [holder] { return elementsOf(holder->registry()->getDetailProfileRecordList()); }));
        break;
    }
    new ChoiceClearKeyListener(viewer);
    // Connected after the input is set, so building the list does not reach choiceSelected.
    connect(viewer, &platform::StructuredViewer::selectionChanged, this, [this, number] {
        platform::SafeRunner::run("Overview choice", [this, number] { choiceSelected(number); });
    });
    listenTo(combo);
    m_choiceViewers[static_cast<std::size_t>(number - 1)] = viewer;
}

void EntryOverviewPage::createSubItemsSection(platform::ManagedForm *managedForm)
{
    m_subItemsSection = createSection(managedForm,
        translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Sub-items")),
        translated(QT_TRANSLATE_NOOP(
            "EntryOverviewPage", "The keyed texts of the chosen item; a text is edited in place.")));
    QWidget *client = tableSectionClient(m_subItemsSection);
    m_subItemsViewer = createHeldTable(
        managedForm->getToolkit(), client, 150, 200, QStringLiteral("subItemsTable"), true);
    auto *columns = new platform::TableColumnLayout(m_subItemsViewer);
    auto *keyColumn = addColumn(m_subItemsViewer, columns,
        translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Key")), 75, { 50, 75, true },
        std::make_shared<EntityColumnLabelProvider>([](const platform::ObjectPtr &element) {
            const auto *item = dynamic_cast<const KeyedTextRecord *>(element.get());
            return item ? item->getKeyText().value_or(QString()) : QString();
        }));
    auto *textColumn = addColumn(m_subItemsViewer, columns,
        translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Text")), 75, { 50, 75, true },
        std::make_shared<EntityColumnLabelProvider>([](const platform::ObjectPtr &element) {
            const auto *item = dynamic_cast<const KeyedTextRecord *>(element.get());
            return item ? item->getText().value_or(QString()) : QString();
        }));
    // Only the text column gets editing support; a sub-item's key is shown but cannot be edited in
    // the table.
    textColumn->setEditingSupport(
        std::make_shared<SubItemEditingSupport>(m_subItemsViewer, m_holder));
    m_subItemsViewer->setComparator(std::make_shared<ItemTextComparator>());
    m_subItemsViewer->setSortColumn(keyColumn);
    m_subItemsViewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    connect(m_subItemsViewer, &platform::StructuredViewer::selectionChanged, this,
        [this] { updateSubItemButtons(); });

    // As with the items table, the order of the actions must match the SubItemButton values used
    // as indexes.
    createTableButtons(client,
        { { translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "New Item")) + QStringLiteral("..."),
              QStringLiteral("newSubItemButton"), [this] { newSubItem(); } },
            { translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Remove")),
                QStringLiteral("removeSubItemButton"), [this] { removeSubItem(); } } },
        m_subItemButtons, "Overview sub-item button");
}

// Wraps each item in a new row with the current date format. Because the row objects are new each
// time, a former selection cannot be restored by row; callers that want an item selected go
// through selectItem. A row takes its format when it is made, so a changed pattern needs this
// rebuild, while changed item data needs only a refresh of the viewer.
void EntryOverviewPage::fillItemRows()
{
    m_itemRows.clear();
    const DateTimeFormat format = rowFormat();
    if (const auto &items = m_record->getLinkRecords()) {
        for (const auto &item : *items) {
            if (item)
                m_itemRows.push_back(std::make_shared<ItemRow>(item, format));
        }
    }
    if (m_itemsViewer)
        m_itemsViewer->setInput(platform::ListInput::ofElements(m_itemRows));
}

void EntryOverviewPage::selectItem(const std::shared_ptr<PositionedLinkRecord> &item)
{
    for (const platform::ObjectPtr &element : m_itemRows) {
        const auto *row = dynamic_cast<const ItemRow *>(element.get());
        // Compares by pointer, so the very object held by the record is needed and an equal copy
        // would not be found. If no row matches, the selection stays as it is.
        if (row && row->getItem() == item) {
            m_itemsViewer->setSelection(platform::ElementList { element }, true);
            return;
        }
    }
}

// Shows a value in a choice, with null shown as the empty entry. It can set off choiceSelected, so
// callers set m_updating first; otherwise the value being shown would be stored as if the user had
// picked it.
void EntryOverviewPage::showChoice(int number, const platform::ObjectPtr &value)
{
    platform::ComboViewer *viewer = getChoiceViewer(number);
    if (!viewer)
        return;
    if (value)
        viewer->setSelection(platform::ElementList { value }, true);
    else
        viewer->setSelection(platform::ElementList { NoChoice::instance() }, false);
}

void EntryOverviewPage::refreshFromItem()
{
    // Keeps the handlers from writing the values back while the fields are set one after another.
    // It is a plain flag and does not count nesting: a fill started inside another one would clear
    // it for the outer fill as well.
    m_updating = true;
    // A copy rather than m_selectedItem itself, because the sub-items input below captures it. The
    // input then keeps this item alive and keeps reading its list even after another item is
    // selected.
    const std::shared_ptr<PositionedLinkRecord> item = m_selectedItem;
    if (item) {
        if (m_firstDate)
            m_firstDate->setSelection(item->getFirstDate());
        if (m_secondDate)
            m_secondDate->setSelection(item->getSecondDate());
        // Remembers which dates were empty, so that dateEdited can tell a first choice on an empty
        // field from a change to an existing date.
        m_firstDateEmpty = !item->getFirstDate();
        m_secondDateEmpty = !item->getSecondDate();
        for (int number = 1; number <= NUMBER_COUNT; ++number) {
            const std::optional<int32_t> &value = ((*item).*NUMBER_GETTERS[number - 1])();
            if (QLineEdit *text = getNumberText(number))
                text->setText(value ? QString::number(*value) : QString());
        }
        // The parent is shown first, then the dependent list is refreshed, then its value is
        // selected. In another order the filter would still go by the previous item's group, and
        // the entry to be selected could be missing from the list.
        showChoice(1, item->getFirstLink());
        if (getChoiceViewer(2))
            getChoiceViewer(2)->refresh();
        showChoice(2, item->getSecondLink());
        showChoice(3, item->getThirdLink());
        showChoice(4, item->getFourthLink());
        // Only the profile is stored in the item; choice 5 is derived from the profile's first
        // link. The registry's own object is used because a stored reference holding only an id
        // would have no such link to show.
        const auto profile = registryProfile(*m_holder->registry(), item->getFifthLink());
        showChoice(5, profile ? profile->getFirstLink() : nullptr);
        if (getChoiceViewer(6))
            getChoiceViewer(6)->refresh();
        showChoice(6, profile);
        if (m_noteText) {
            const auto &note = item->getSecondPart();
            m_noteText->setPlainText(note ? note->getName().value_or(QString()) : QString());
        }
        if (m_subItemsViewer) {
            m_subItemsViewer->setInput(std::make_shared<platform::ListInput>(
                [item] { return elementsOf(item->getItems()); }));
        }
        // Opens both sections when the details are collapsed, as they are after a time without a
        // selection. If the details are already open, a sub-items section the user has closed
        // stays closed.
        if (m_detailsSection && !m_detailsSection->isExpanded()) {
            m_detailsSection->setExpanded(true);
            m_subItemsSection->setExpanded(true);
        }
    } else {
        // The fields keep their last contents when no item is selected. They are hidden in the
        // collapsed section, and their handlers return early without a selected item.
        if (m_detailsSection)
            m_detailsSection->setExpanded(false);
        if (m_subItemsSection)
            m_subItemsSection->setExpanded(false);
        if (m_subItemsViewer)
            m_subItemsViewer->setInput(nullptr);
    }
    // Called after the sub-items input has changed, since the state of the remove button depends
    // on that table's selection.
    updateSubItemButtons();
    m_updating = false;
}

// Despite its name it also sets the three item buttons that need a selected item. The button for a
// new item is not touched, as adding needs no selection.
void EntryOverviewPage::updateSubItemButtons()
{
    if (m_subItemButtons[NEW_SUB_ITEM])
        m_subItemButtons[NEW_SUB_ITEM]->setEnabled(m_selectedItem != nullptr);
    if (m_subItemButtons[REMOVE_SUB_ITEM] && m_subItemsViewer) {
        m_subItemButtons[REMOVE_SUB_ITEM]->setEnabled(
            !m_subItemsViewer->getSelectedElements().empty());
    }
    for (const ItemButton button : { REMOVE_ITEM, ITEM_NUMBER, ITEM_NAME }) {
        if (m_itemButtons[button])
            m_itemButtons[button]->setEnabled(m_selectedItem != nullptr);
    }
}

// Announces a change to the entry's items under a topic ending in the entry's id, so id 12 gives
// "EntryRecord/12" and a record without an id uses 0. The flag is true when the list itself
// changed, as in newItem and removeItem, and false when an existing item got a new name or order
// number.
void EntryOverviewPage::postItemEvent(bool replaced) const
{
    AppActivator *activator = AppActivator::getDefault();
    if (!activator)
        return;
    QVariantHash properties;
    properties.reserve(2);
    properties.insert(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND), QStringLiteral("linkRecords"));
    properties.insert(QLatin1String(AppConstants::PROPERTY_ITEMS_REPLACED), replaced);
    activator->getEventAdmin().postEvent({ QLatin1String(AppConstants::TOPIC_ITEMS_PREFIX)
            + QStringLiteral("EntryRecord/") + QString::number(m_record->getId().value_or(0)),
        properties });
}

void EntryOverviewPage::setFocus()
{
    AppFormPageBase::setFocus();
    // A tracked control that had the focus before takes precedence. Only without one does the
    // table get the focus, and then the first row is selected if none is yet, which fills the
    // details by way of the selection handler.
    if (QWidget *control = m_focusTracker ? m_focusTracker->lastFocused() : nullptr) {
        control->setFocus();
        return;
    }
    if (!m_itemsViewer)
        return;
    m_itemsViewer->getTable()->setFocus();
    if (m_itemsViewer->getSelectionIndex() < 0 && m_itemsViewer->getItemCount() > 0)
        m_itemsViewer->setSelection(platform::ElementList { m_itemsViewer->getElementAt(0) }, true);
}

// Stores the choice in the selected item. The casts turn a null choice into a null link, so
// picking the empty entry clears the link.
void EntryOverviewPage::choiceSelected(int number)
{
    platform::ComboViewer *viewer = getChoiceViewer(number);
    if (number == 1 || number == 5) {
        // The dependent list follows its parent list also while filling.
        if (platform::ComboViewer *dependent = getChoiceViewer(number + 1))
            dependent->refresh();
    }
    // Must come after the refresh of the dependent list above: returning earlier would leave that
    // list filtered by the old parent whenever a fill changes the parent choice.
    if (m_updating || !m_selectedItem || !viewer)
        return;
    const platform::ObjectPtr value = chosen(viewer);
    PositionedLinkRecord &item = *m_selectedItem;
    switch (number) {
    case 1:
        item.setFirstLink(std::dynamic_pointer_cast<NamedGroupRecord>(value));
        break;
    case 2:
        item.setSecondLink(std::dynamic_pointer_cast<NamedLookupRecord>(value));
        break;
    case 3:
        item.setThirdLink(std::dynamic_pointer_cast<ItemListA>(value));
        break;
    case 4:
        item.setFourthLink(std::dynamic_pointer_cast<ItemListB>(value));
        // Runs after the link is set, because it reads the chosen list back from the item. The
        // updateDirty call at the end then covers both the link and any replaced sub-items.
        subItemListChoice();
        break;
    case 5:
        // Not stored: it only narrows the profiles.
        return;
    default:
        item.setFifthLink(std::dynamic_pointer_cast<DetailProfileRecord>(value));
        break;
    }
    m_holder->updateDirty();
}

// Offers the entries of the newly chosen list as the item's sub-items. It ends without a change if
// there is no list, the list has no id, no data access is available, or the stored list has no
// entries. The link set by choiceSelected remains in all these cases.
void EntryOverviewPage::subItemListChoice()
{
    const auto &list = m_selectedItem->getFourthLink();
    if (!list || !list->getId())
        return;
    const std::shared_ptr<DataAccessHandle> handle
        = AppActivator::getDefault()->getDataAccessHandle();
    if (!handle)
        return;
    const std::shared_ptr<ResultRowReader> connection = ContextConnection::open(*handle);
    // The list is read again by its id together with its entries, instead of relying on the object
    // from the choice to carry them.
    const std::shared_ptr<ItemListB> stored
        = RecordDaoConstants::get().ITEM_LIST_B_DAO.findByIdWithEntries(*connection, list->getId());
    if (!stored || !stored->getEntries() || stored->getEntries()->empty())
        return;
    // The question is asked only if there are sub-items to lose; an item without any is filled at
    // once. Declining keeps the present sub-items but also keeps the newly chosen list.
    const auto &current = m_selectedItem->getItems();
    if (current && !current->empty()
        && !platform::DialogService::instance().openQuestion(shell(),
            translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Replace Sub-items")),
            translated(QT_TRANSLATE_NOOP("EntryOverviewPage",
                "Replace the item's sub-items by the entries of \"%1\"?"))
                .arg(list->getName().value_or(QString()))))
        return;
    auto items = std::make_shared<std::vector<std::shared_ptr<KeyedTextRecord>>>();
    for (const auto &entry : *stored->getEntries()) {
        if (!entry)
            continue;
        // Each entry is copied into a new record, so later edits to a sub-item's text do not reach
        // the list it came from. The number ties the copy to the item by the item's id.
        auto item = std::make_shared<KeyedTextRecord>();
        item->setNumber(m_selectedItem->getId());
        item->setKeyText(entry->getKeyText());
        item->setText(entry->getText());
        items->push_back(item);
    }
    m_selectedItem->setItems(std::move(items));
    if (m_subItemsViewer) {
        // The input reads the sub-items through a captured copy of the item pointer, the same form
        // as in refreshFromItem, so it does not depend on m_selectedItem staying the same.
        const std::shared_ptr<PositionedLinkRecord> item = m_selectedItem;
        m_subItemsViewer->setInput(
            std::make_shared<platform::ListInput>([item] { return elementsOf(item->getItems()); }));
    }
    updateSubItemButtons();
}

// Runs on every change of the text, so a number is stored as it is typed. " 12 " gives 12, while
// an empty field or a value that does not fit an int stores no number instead of 0.
void EntryOverviewPage::numberEdited(int number)
{
    QLineEdit *text = getNumberText(number);
    if (m_updating || !m_selectedItem || !text)
        return;
    const QString value = platform::JavaText::trim(text->text());
    bool ok = false;
    const int parsed = value.toInt(&ok);
    std::optional<int32_t> stored;
    if (ok && !value.isEmpty())
        stored = parsed;
    PositionedLinkRecord &item = *m_selectedItem;
    // Must agree with NUMBER_GETTERS: field 1 stores the second number, and so on up to field 4
    // with the fifth.
    switch (number) {
    case 1:
        item.setSecondNumber(stored);
        break;
    case 2:
        item.setThirdNumber(stored);
        break;
    case 3:
        item.setFourthNumber(stored);
        break;
    default:
        item.setFifthNumber(stored);
        break;
    }
    m_holder->updateDirty();
}

void EntryOverviewPage::noteEdited()
{
    if (m_updating || !m_selectedItem || !m_noteText)
        return;
    // The item's present note and the new text are both handed over, and whatever comes back
    // becomes the item's note. This happens with every change of the text.
    m_selectedItem->setSecondPart(noteForText(m_selectedItem->getSecondPart(), m_noteText->toPlainText()));
    m_holder->updateDirty();
}

void EntryOverviewPage::dateEdited(platform::DateTimeField *field)
{
    if (m_updating || !m_selectedItem || !field)
        return;
    if (field == m_firstDate) {
        // A first date chosen on an empty field starts at the entry's own date and time.
        if (m_firstDateEmpty && !field->isEmpty() && m_record->getFirstDate()) {
            // With a second date in the entry, the first date supplies the day and the second the
            // time: 3 May and 14:30 become 3 May 14:30. Without it the first date is taken as it
            // is. This replaces what the user has just picked, but only on the step from empty to
            // filled; later changes stand.
            field->setSelection(m_record->getSecondDate()
                    ? DateTimeHelper::combineDateAndTime(
                          *m_record->getFirstDate(), *m_record->getSecondDate())
                    : *m_record->getFirstDate());
        }
        // Updated on every edit, so clearing the field makes the next choice start from the
        // entry's date again.
        m_firstDateEmpty = field->isEmpty();
        // Read from the field again, since the selection may have been replaced just above.
        m_selectedItem->setFirstDate(field->getSelection());
    } else if (field == m_secondDate) {
        // An empty second date starts at the item's first date, if there is one, so the user
        // adjusts from there.
        if (m_secondDateEmpty && !field->isEmpty() && m_firstDate && !m_firstDate->isEmpty())
            field->setSelection(m_firstDate->getSelection());
        m_secondDateEmpty = field->isEmpty();
        m_selectedItem->setSecondDate(field->getSelection());
    } else {
        return;
    }
    // A refresh is enough here, because the rows refer to the same items and only their date texts
    // have changed.
    if (m_itemsViewer)
        m_itemsViewer->refresh();
    m_holder->updateDirty();
}

void EntryOverviewPage::newItem()
{
    // Proposes a number one above the highest seen. The counter moves on only after the wizard is
    // confirmed, so a cancelled wizard leaves the number for the next attempt. It is not lowered
    // when an item is removed, so a number is not proposed twice while this page exists.
    const int number = m_highestItemNumber + 1;
    OverviewItemWizard wizard(m_record,
        AppConstants::translated(AppConstants::OVERVIEW_ITEM_NAME) + QLatin1Char('_')
            + QString::number(number));
    platform::WizardDialog dialog(shell(), &wizard);
    if (dialog.open() != platform::Dialog::OK || !wizard.getResult())
        return;
    const std::shared_ptr<PositionedLinkRecord> item = wizard.getResult();
    m_highestItemNumber = number;
    // The first number links the item to its entry by the entry's id.
    item->setFirstNumber(m_record->getId());
    // An entry without items may have no list at all, which is also how removeItem leaves it after
    // the last one. The list must exist before its size is read for the position.
    if (!m_record->getLinkRecords())
        m_record->setLinkRecords(std::make_shared<std::vector<std::shared_ptr<PositionedLinkRecord>>>());
    // The new item goes to the end: after three items it gets position 4. This counts on positions
    // running from 1 to n without gaps, which removeItem restores after each removal.
    item->setPosition(static_cast<int32_t>(m_record->getLinkRecords()->size()) + 1);
    m_record->getLinkRecords()->push_back(item);
    // The rows are rebuilt before the selection, because selectItem can only find an item that
    // already has a row. The selection then opens the details of the new item.
    fillItemRows();
    selectItem(item);
    m_holder->updateDirty();
    postItemEvent(true);
}

void EntryOverviewPage::removeItem()
{
    // The pointer is copied because m_selectedItem is reset further down, while the item is still
    // needed for the dialogs and the removal.
    const std::shared_ptr<PositionedLinkRecord> item = m_selectedItem;
    const auto &items = m_record->getLinkRecords();
    if (!item || !items)
        return;
    // A measure that belongs to the item would be left pointing at nothing.
    if (const auto &measures = m_record->getMeasureItems()) {
        for (const auto &measure : *measures) {
            // Compared by pointer, so the measure must refer to the same object the record holds.
            // The first match ends the method before the user is asked anything.
            if (measure && measure->getFirstLink() == item) {
                platform::DialogService::instance().openInformation(shell(),
                    translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Remove Item")),
                    translated(QT_TRANSLATE_NOOP("EntryOverviewPage",
                        "The item \"%1\" has measures; remove them first."))
                        .arg(item->getName().value_or(QString())));
                return;
            }
        }
    }
    if (!platform::DialogService::instance().openQuestion(shell(),
            translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Remove Item")),
            translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Remove the item \"%1\"?"))
                .arg(item->getName().value_or(QString()))))
        return;
    items->erase(std::remove(items->begin(), items->end(), item), items->end());
    // The others keep their order at positions 1..n.
    std::vector<std::shared_ptr<PositionedLinkRecord>> ordered(items->begin(), items->end());
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) {
        return a->getPosition().value_or(INT32_MIN) < b->getPosition().value_or(INT32_MIN);
    });
    for (std::size_t i = 0; i < ordered.size(); ++i)
        ordered[i]->setPosition(static_cast<int32_t>(i) + 1);
    // An emptied list is stored as no list. The variable items refers to the record's own pointer
    // and is null after this call, so it must not be used below.
    if (items->empty())
        m_record->setLinkRecords(nullptr);
    // The selection is cleared and the sections are refreshed here directly, without relying on
    // the table to report that its selected row has gone.
    m_selectedItem.reset();
    fillItemRows();
    refreshFromItem();
    m_holder->updateDirty();
    postItemEvent(true);
}

void EntryOverviewPage::askItemNumber()
{
    if (!m_selectedItem)
        return;
    const std::optional<int32_t> &current = m_selectedItem->getSixthNumber();
    // The function passed last checks the input: it returns a message for a text that is refused
    // and nothing for one that is accepted.
    const std::optional<QString> answer = platform::DialogService::instance().askText(shell(),
        translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Item Number")),
        translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "The item's order number:")),
        current ? QString::number(*current) : QString(),
        [](const QString &text) -> std::optional<QString> {
            const QString value = platform::JavaText::trim(text);
            bool ok = false;
            value.toInt(&ok);
            // toInt alone would also accept a sign, so each character must be a digit as well:
            // "42" passes, "-5" and "+5" do not. Blanks around the number are trimmed before the
            // check.
            if (value.isEmpty() || value.size() > NUMBER_DIGITS_ASKED || !ok
                || !std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); }))
                return translated(QT_TRANSLATE_NOOP(
                    "EntryOverviewPage", "Enter a whole number of up to nine digits."));
            return std::nullopt;
        });
    if (!answer)
        return;
    // The conversion needs no check of its own, as the dialog's function has tested the same
    // trimmed text. The table is not refreshed because none of its columns shows this number.
    m_selectedItem->setSixthNumber(platform::JavaText::trim(*answer).toInt());
    m_holder->updateDirty();
    postItemEvent(false);
}

void EntryOverviewPage::askItemName()
{
    if (!m_selectedItem)
        return;
    const std::optional<QString> answer = platform::DialogService::instance().askText(shell(),
        translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Rename Item")),
        translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "The item's name:")),
        m_selectedItem->getName().value_or(QString()),
        [](const QString &text) -> std::optional<QString> {
            // A name of blanks only is refused, so the trimmed name stored below is not empty.
            if (platform::JavaText::trim(text).isEmpty())
                return translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Enter a name."));
            return std::nullopt;
        });
    if (!answer)
        return;
    m_selectedItem->setName(platform::JavaText::trim(*answer));
    // The rows read the name from the item, so refreshing shows it without rebuilding them.
    if (m_itemsViewer)
        m_itemsViewer->refresh();
    m_holder->updateDirty();
    postItemEvent(false);
}

void EntryOverviewPage::newSubItem()
{
    if (!m_selectedItem)
        return;
    TextPairWizard wizard(m_selectedItem);
    platform::WizardDialog dialog(shell(), &wizard);
    if (dialog.open() != platform::Dialog::OK || !wizard.getResult())
        return;
    // The list is created only once a sub-item has been confirmed, so a cancelled wizard leaves
    // the item as it was.
    if (!m_selectedItem->getItems())
        m_selectedItem->setItems(std::make_shared<std::vector<std::shared_ptr<KeyedTextRecord>>>());
    m_selectedItem->getItems()->push_back(wizard.getResult());
    const std::shared_ptr<PositionedLinkRecord> item = m_selectedItem;
    // The input is set before the selection, so the new sub-item is in the table when it is to be
    // selected. Adding or removing a sub-item marks the record as changed but posts no item event.
    m_subItemsViewer->setInput(
        std::make_shared<platform::ListInput>([item] { return elementsOf(item->getItems()); }));
    m_subItemsViewer->setSelection(platform::ElementList { wizard.getResult() }, true);
    updateSubItemButtons();
    m_holder->updateDirty();
}

void EntryOverviewPage::removeSubItem()
{
    if (!m_selectedItem || !m_subItemsViewer || !m_selectedItem->getItems())
        return;
    const platform::ElementList selected = m_subItemsViewer->getSelectedElements();
    // The selected element is kept as a shared pointer, so it stays alive for the question and the
    // comparison after it has left the table.
    const auto sub = selected.empty() ? nullptr
                                      : std::dynamic_pointer_cast<KeyedTextRecord>(selected.front());
    if (!sub)
        return;
    if (!platform::DialogService::instance().openQuestion(shell(),
            translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Remove Sub-item")),
            translated(QT_TRANSLATE_NOOP("EntryOverviewPage", "Remove the sub-item \"%1\"?"))
                .arg(sub->getKeyText().value_or(QString()))))
        return;
    auto &items = *m_selectedItem->getItems();
    // Removes by pointer, so another sub-item with the same key and text stays. After the last one
    // the list remains, empty, and is not set to null.
    items.erase(std::remove(items.begin(), items.end(), sub), items.end());
    m_subItemsViewer->refresh();
    updateSubItemButtons();
    m_holder->updateDirty();
}

void EntryOverviewPage::relatedListsChanged()
{
    // The lists are loaded again before the viewers are refreshed, since the inputs of choices 1
    // and 2 read them from the holder.
    m_holder->loadRelatedRecords();
    m_updating = true;
    for (int number : { 1, 2 }) {
        if (platform::ComboViewer *viewer = getChoiceViewer(number))
            viewer->refresh();
    }
    if (m_selectedItem) {
        // The choices are set again from the item, as the refreshed lists may hold new objects.
        // The group comes first because the group entries are filtered by it.
        showChoice(1, m_selectedItem->getFirstLink());
        showChoice(2, m_selectedItem->getSecondLink());
    }
    m_updating = false;
}

void EntryOverviewPage::choiceListChanged(int number)
{
    platform::ComboViewer *viewer = getChoiceViewer(number);
    if (!viewer)
        return;
    // Set around the refresh as well as the selections, because a refresh can change what a viewer
    // has selected, and that must not be stored in the item.
    m_updating = true;
    viewer->refresh();
    if (m_selectedItem) {
        switch (number) {
        case 3:
            showChoice(3, m_selectedItem->getThirdLink());
            break;
        case 4:
            showChoice(4, m_selectedItem->getFourthLink());
            break;
        // Both choices are restored together whichever list changed, since the profile decides the
        // value of choice 5 and choice 5 filters the profiles. Hence choice 5 is shown, then the
        // profiles are refreshed, then the profile is selected.
        case 5:
        case 6: {
            const auto profile
                = registryProfile(*m_holder->registry(), m_selectedItem->getFifthLink());
            showChoice(5, profile ? profile->getFirstLink() : nullptr);
            if (getChoiceViewer(6))
                getChoiceViewer(6)->refresh();
            showChoice(6, profile);
            break;
        }
        default:
            break;
        }
    }
    m_updating = false;
}

void EntryOverviewPage::datePatternChanged(const platform::Event &event)
{
    // The new pattern travels in the event itself. It covers the date only, and the time suffix is
    // added when it is given to the fields.
    const QVariant value
        = event.properties.value(QLatin1String(AppConstants::PROPERTY_PREFERENCE_VALUE));
    const QString pattern = value.toString();
    // No usable pattern: the fields keep theirs.
    if (!value.isValid() || pattern.isEmpty() || !DateTimeFormat::isUsable(pattern))
        return;
    for (platform::DateTimeField *field : { m_firstDate.data(), m_secondDate.data() }) {
        if (field)
            field->setPattern(pattern + QLatin1String(AppActivator::TIME_SUFFIX));
    }
    // The rows carry the format they were made with, so they are built anew. Their format comes
    // from the activator and not from the event, so the activator must already have the new
    // pattern at this point.
    fillItemRows();
    if (m_selectedItem)
        selectItem(m_selectedItem);
}

} // namespace quillmere
