/*
 * Builds one form page that shows an entry's working record in seven sections and writes only the
 * four dates and times back to it. The constructor takes the record from the context and
 * subscribes to three event topics; createFormContent later creates the controls section by
 * section. fillRows, showPicture and fillDetailTexts serve both the first build and later events,
 * so they check that their control exists before touching it. One Weight object, m_weight, is
 * handed to every measure row, so a unit change is made in one place. Dates flow from field to
 * record to the context's dirty check, while the other sections are read-only and link to other
 * pages.
 */
#include "pages/EntryTablesPage.h"

#include "core/AppActivator.h"
#include "core/ChildSummaryTextBuilder.h"
#include "editors/PictureViewerDialog.h"
#include "editors/RecordQueryHelper.h"
#include "editors/RowNumberSorter.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "model/AppConstants.h"
#include "model/CompositeRecord.h"
#include "model/EntryLabelledDateItem.h"
#include "model/EntryLookupSetItem.h"
#include "model/EntryMeasureItem.h"
#include "model/EntryRecord.h"
#include "model/ImageRecord.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "model/PositionedImageItemB.h"
#include "model/PositionedLinkRecord.h"
#include "model/Weight.h"
#include "pages/ControlFactory.h"
#include "pages/EntityColumnLabelProvider.h"
#include "pages/EntityLabelProvider.h"
#include "pages/FormattedItemRow.h"
#include "pages/ImageDataConverter.h"
#include "pages/ItemPositionSorter.h"
#include "pages/RecordPageFields.h"
#include "pages/SharedTextTable.h"
#include "platform/base/PreferenceStore.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/forms/ColumnLayout.h"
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
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableColumnLayout.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/viewers/TableViewerColumn.h"
#include "platform/ui/workbench/SafeRunner.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace quillmere {

namespace {

// The text arrives as a variable, so the literals passed in have to be marked with
// QT_TRANSLATE_NOOP under this same context to reach the translation files.
QString translated(const char *text)
{
    return QCoreApplication::translate("EntryTablesPage", text);
}

// The colon is added after the lookup, so neither the source texts nor their translations should
// carry one.
QString labelText(const char *text)
{
    return translated(text) + QLatin1Char(':');
}

// The height of the small list tables: a few rows without scrolling.
constexpr int LIST_HEIGHT = 80;
constexpr int ROWS_HEIGHT = 120;
constexpr int PICTURE_BUTTON_WIDTH = 90;

// Per small list: its section's title and description, its link and the page it links to.
struct ListSection
{
    // The three texts are stored untranslated, since the table is a static constant;
    // createListSection and createLink translate them when the page is built.
    const char *title;
    const char *description;
    const char *link;
    // Serves twice in createLink: as the link's href and as the page the hyperlink listener is
    // given.
    const char *targetPageId;
};

// The index into this table is the list number used throughout: by the switch in
// createListSection, by m_listViewers and m_listLinks, and by their getters. Reordering the
// entries means changing all of these and LIST_ORDER.
const ListSection LIST_SECTIONS[3] = {
    { QT_TRANSLATE_NOOP("EntryTablesPage", "Dated Items"),
        QT_TRANSLATE_NOOP("EntryTablesPage", "The items with two dates and three texts."),
        QT_TRANSLATE_NOOP("EntryTablesPage", "Edit the dated items"),
        AppConstants::ENTRY_PAGE_DATES },
    { QT_TRANSLATE_NOOP("EntryTablesPage", "Labelled Dates"),
        QT_TRANSLATE_NOOP("EntryTablesPage", "The dates with a label and a text."),
        QT_TRANSLATE_NOOP("EntryTablesPage", "Edit the labelled dates"),
        AppConstants::ENTRY_PAGE_DETAILS },
    { QT_TRANSLATE_NOOP("EntryTablesPage", "Linked Items"),
        QT_TRANSLATE_NOOP("EntryTablesPage", "The items with their choices and sub-items."),
        QT_TRANSLATE_NOOP("EntryTablesPage", "Edit the linked items"),
        AppConstants::ENTRY_PAGE_OVERVIEW },
};

// The section order of the page: dates, first list, third list, second list,
// picture, rows, details.
const int LIST_ORDER[3] = { 0, 2, 1 };

// Pairs by index with the texts array in fillDetailTexts, so a label and its value have to move
// together.
const char *const DETAIL_LABELS[EntryTablesPage::DETAIL_TEXT_COUNT] = {
    QT_TRANSLATE_NOOP("EntryTablesPage", "Weighed values"),
    QT_TRANSLATE_NOOP("EntryTablesPage", "Other values"),
    QT_TRANSLATE_NOOP("EntryTablesPage", "Timed items"),
    QT_TRANSLATE_NOOP("EntryTablesPage", "Linked dates"),
};

// A viewer input that reads the record's list each time it is asked, so that
// a list the record gains later is shown too.
template<typename Child>
platform::ObjectPtr listOf(
    std::shared_ptr<EntryRecord> record, const RecordList<Child> &(EntryRecord::*getter)() const)
{
    // The lambda owns a share of the record, so the input stays valid for as long as a viewer
    // keeps it. It stores the getter rather than the list, which is why refreshLists can simply
    // refresh these viewers without setting a new input.
    return std::make_shared<platform::ListInput>([record = std::move(record), getter] {
        platform::ElementList elements;
        // The record may have no list at all; that gives an empty table.
        if (const auto &list = ((*record).*getter)())
            elements.assign(list->begin(), list->end());
        return elements;
    });
}

// An absent or empty preference counts as metric, as does the default unit's text. Any other text,
// including the default in different letter case, means not metric.
bool isMetricText(const std::optional<QString> &text)
{
    return !text || text->isEmpty() || *text == QLatin1String(AppActivator::UNIT_DEFAULT);
}

// A count of 0 gives the summary builder's placeholder instead of a digit, so these texts match
// the builder's own; a count of 3 gives "3".
QString countText(std::size_t count)
{
    return count == 0 ? QString::fromLatin1(ChildSummaryTextBuilder::PLACEHOLDER)
                      : QString::number(count);
}

// A list that was never created counts as 0, the same as an empty one.
template<typename Child>
std::size_t sizeOf(const RecordList<Child> &list)
{
    return list ? list->size() : 0;
}

// Falls back to the default pattern in two cases: there is no activator, or the activator has no
// pattern to give.
QString datePattern()
{
    const AppActivator *activator = AppActivator::getDefault();
    const std::optional<QString> pattern = activator ? activator->getDatePattern() : std::nullopt;
    return pattern.value_or(QString::fromLatin1(AppActivator::DATE_PATTERN_DEFAULT));
}

// The record's pictures in the order of their positions (absent positions first).
std::vector<std::shared_ptr<PositionedImageItemB>> picturesByPosition(const EntryRecord &record)
{
    std::vector<std::shared_ptr<PositionedImageItemB>> pictures;
    if (const auto &items = record.getImageItems()) {
        for (const auto &item : *items) {
            // Items without an image are dropped here, so callers can dereference getImage() of
            // each result without checking.
            if (item && item->getImage())
                pictures.push_back(item);
        }
    }
    // The sort is stable, so pictures with equal or absent positions keep their order in the
    // record. Positions 2, none, 1 come out as none, 1, 2, because an absent position compares as
    // the smallest 32-bit value.
    std::stable_sort(pictures.begin(), pictures.end(), [](const auto &a, const auto &b) {
        return a->getPosition().value_or(INT32_MIN) < b->getPosition().value_or(INT32_MIN);
    });
    return pictures;
}

} // namespace

// The context and its working record must both exist, as the record is read while the members are
// still being initialised. The initialiser of m_secondDateUnset uses m_record, which works because
// m_record is declared earlier in the class.
EntryTablesPage::EntryTablesPage(platform::FormEditor *editor, RecordQueryHelper *context,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : AppFormPageBase(editor, QString::fromLatin1(AppConstants::ENTRY_PAGE_TABLES), tr("Entry"))
    , m_context(context)
    , m_record(context->getWorking())
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
    , m_secondDateUnset(!m_record->getThirdDate())
{
    AppActivator *activator = AppActivator::getDefault();
    // The picture box is read once, so its size stays fixed for the life of the page; 300 by 200
    // applies without an activator.
    m_pictureWidth = activator ? activator->getPictureWidth() : 300;
    m_pictureHeight = activator ? activator->getPictureHeight() : 200;
    // Shared with each row that fillRows creates. unitChanged alters this object instead of
    // replacing it, since a replacement would leave existing rows with the old unit.
    m_weight = std::make_shared<Weight>(
        isMetricText(activator ? activator->getFirstPreferenceText() : std::nullopt), 0.0);
    // Without an activator there is no event admin to subscribe to; the page still works but does
    // not follow changes made elsewhere.
    if (!activator)
        return;

    platform::EventAdmin &events = activator->getEventAdmin();
    // The topic is bound to this one record: id 12 gives a topic ending in "EntryRecord/12", and a
    // record without an id uses 0.
    const QString itemsTopic = QLatin1String(AppConstants::TOPIC_ITEMS_PREFIX)
        + QStringLiteral("EntryRecord/") + QString::number(m_record->getId().value_or(0));
    // The handlers capture the bare page pointer, so the subscriptions must not outlive the page;
    // dispose() resets them. An event may also come before the page's controls are created, which
    // the refresh methods allow for.
    m_subscriptions[0] = events.subscribe(itemsTopic, [this](const platform::Event &) {
        platform::SafeRunner::run("EntryTablesPage items", [this] { refreshLists(); });
    });
    m_subscriptions[1] = events.subscribe(QLatin1String(AppConstants::TOPIC_PREF_WEIGHT_UNIT),
        [this](const platform::Event &event) {
            platform::SafeRunner::run("EntryTablesPage unit", [this, &event] { unitChanged(event); });
        });
    m_subscriptions[2] = events.subscribe(QLatin1String(AppConstants::TOPIC_DATE_PATTERN),
        [this](const platform::Event &event) {
            platform::SafeRunner::run(
                "EntryTablesPage pattern", [this, &event] { datePatternChanged(event); });
        });
}

EntryTablesPage::~EntryTablesPage() = default;

// Returns null for an index outside 0 to 2, and also before the dates section is built or after
// its widgets are destroyed, since the array holds QPointers.
QLineEdit *EntryTablesPage::getRelatedText(int index) const
{
    return index >= 0 && index < 3 ? m_relatedTexts[static_cast<std::size_t>(index)] : nullptr;
}

// The index is the list number of LIST_SECTIONS, not the place on the page: 1 is the labelled
// dates, although LIST_ORDER puts them last of the three.
platform::TableViewer *EntryTablesPage::getListViewer(int index) const
{
    return index >= 0 && index < 3 ? m_listViewers[static_cast<std::size_t>(index)] : nullptr;
}

platform::FormText *EntryTablesPage::getListLink(int index) const
{
    return index >= 0 && index < 3 ? m_listLinks[static_cast<std::size_t>(index)] : nullptr;
}

QLineEdit *EntryTablesPage::getDetailText(int index) const
{
    return index >= 0 && index < DETAIL_TEXT_COUNT
        ? m_detailTexts[static_cast<std::size_t>(index)]
        : nullptr;
}

bool EntryTablesPage::isMetric() const
{
    return m_weight->isMetric();
}

// The subscriptions go first, so that no event can refill controls or images while the base class
// tears the page down.
void EntryTablesPage::dispose()
{
    for (auto &subscription : m_subscriptions)
        subscription.reset();
    disposeImages();
    AppFormPageBase::dispose();
}

void EntryTablesPage::createFormContent(platform::ManagedForm *managedForm)
{
    platform::ScrolledForm *form = managedForm->getForm();
    managedForm->getToolkit().decorateFormHeading(form);
    form->setText(tr("Entry") + QString::fromLatin1(AppConstants::ENTRY_NAME_SEPARATOR)
        + tr("Dates and Tables"));
    auto *columns = new platform::ColumnLayout(form->getBody(), 2, 2);
    columns->setColumnSpacing(10, 10);
    columns->setMargins(0, 10, 5, 10);

    // The order of these calls is the order of the sections on the page. Each call creates and
    // fills its own controls and needs none from the others.
    createDatesSection(managedForm);
    for (const int index : LIST_ORDER)
        createListSection(managedForm, index);
    createPictureSection(managedForm);
    createRowsSection(managedForm);
    createDetailsSection(managedForm);
}

// The field names and the record's names differ: the first time is the record's second date, the
// second date its third and the second time its fourth. dateSelected and secondDateSelected write
// back by the same pairing, so the two sides must change together.
void EntryTablesPage::createDatesSection(platform::ManagedForm *managedForm)
{
    using platform::DateTimeField;
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    platform::Section *section = createSection(
        managedForm, tr("Dates"), tr("When the entry begins and ends, and its record."));
    QWidget *client = section->getClient();
    auto *grid = new platform::GridLayout(client, 4);
    grid->setVerticalSpacing(10);

    // Creates a field, adds it to the grid at once and returns it. The grid has four columns
    // filled in creation order, so each label has to be created just before its field.
    const auto makeField = [&](DateTimeField::Kind kind, const std::optional<QDateTime> &value,
                               const char *objectName) {
        auto *field = new DateTimeField(kind, client);
        field->setObjectName(QLatin1String(objectName));
        field->setPattern(
            kind == DateTimeField::Kind::Date ? datePattern() : QLatin1String(TIME_PATTERN));
        field->setNullText(AppConstants::translated(AppConstants::EMPTY_DATE));
        GridData data;
        data.widthHint = kind == DateTimeField::Kind::Date ? DATE_WIDTH : TIME_WIDTH;
        grid->addWidget(field, data);
        // A field without a value is left unselected and shows the null text set above.
        if (value)
            field->setSelection(value);
        return field;
    };
    GridData indented;
    indented.horizontalIndent = 10;

    toolkit.createLabel(client, labelText(QT_TRANSLATE_NOOP("EntryTablesPage", "First date")));
    m_firstDate = makeField(DateTimeField::Kind::Date, m_record->getFirstDate(), "firstDate");
    toolkit.createLabel(
        client, labelText(QT_TRANSLATE_NOOP("EntryTablesPage", "Time")), indented);
    m_firstTime = makeField(DateTimeField::Kind::Time, m_record->getSecondDate(), "firstTime");
    toolkit.createLabel(client, labelText(QT_TRANSLATE_NOOP("EntryTablesPage", "Second date")));
    m_secondDate = makeField(DateTimeField::Kind::Date, m_record->getThirdDate(), "secondDate");
    toolkit.createLabel(
        client, labelText(QT_TRANSLATE_NOOP("EntryTablesPage", "Time")), indented);
    m_secondTime = makeField(DateTimeField::Kind::Time, m_record->getFourthDate(), "secondTime");

    // Connected only after the fields have their initial values, so loading the record does not
    // run the handlers and touch the dirty state. The second date is left out here because it has
    // its own rule in secondDateSelected.
    for (DateTimeField *field : { m_firstDate.data(), m_firstTime.data(), m_secondTime.data() }) {
        connect(field, &DateTimeField::selectionChanged, this, [this, field] {
            platform::SafeRunner::run("EntryTablesPage date", [this, field] { dateSelected(field); });
        });
    }
    connect(m_secondDate, &DateTimeField::selectionChanged, this, [this] {
        platform::SafeRunner::run("EntryTablesPage second date", [this] { secondDateSelected(); });
    });

    // The related record, its group, its group member and each of their names may be absent;
    // whichever step is missing, the text is left empty.
    const std::shared_ptr<CompositeRecord> &related = m_record->getRelatedRecord();
    const QString relatedValues[3] = {
        related ? related->getName().value_or(QString()) : QString(),
        related && related->getGroup() ? related->getGroup()->getName().value_or(QString())
                                       : QString(),
        related && related->getGroupMember()
            ? related->getGroupMember()->getName().value_or(QString())
            : QString(),
    };
    const char *relatedLabels[3] = { QT_TRANSLATE_NOOP("EntryTablesPage", "Record"),
        QT_TRANSLATE_NOOP("EntryTablesPage", "Group"),
        QT_TRANSLATE_NOOP("EntryTablesPage", "Member") };
    GridData textData(GridData::FILL_HORIZONTAL);
    // One column for the label and three for the text fill the four-column grid, so each pair has
    // a row of its own.
    textData.horizontalSpan = 3;
    for (std::size_t i = 0; i < 3; ++i) {
        toolkit.createLabel(client, labelText(relatedLabels[i]));
        QLineEdit *text = toolkit.createText(client, relatedValues[i], textData);
        text->setObjectName(QStringLiteral("relatedText%1").arg(i + 1));
        text->setReadOnly(true);
        listenTo(text);
        m_relatedTexts[i] = text;
    }
}

void EntryTablesPage::createListSection(platform::ManagedForm *managedForm, int index)
{
    using platform::GridData;
    // The index is not checked, so it has to be 0, 1 or 2, as LIST_ORDER supplies.
    const ListSection &list = LIST_SECTIONS[index];
    platform::Section *section
        = createSection(managedForm, translated(list.title), translated(list.description));
    QWidget *client = section->getClient();
    auto *grid = new platform::GridLayout(client, 1);

    auto *viewer = new platform::TableViewer(client);
    QTableView *table = viewer->getTable();
    table->setObjectName(QStringLiteral("listTable%1").arg(index + 1));
    GridData tableData(GridData::FILL_HORIZONTAL);
    tableData.heightHint = LIST_HEIGHT;
    grid->addWidget(table, tableData);
    viewer->setHeaderVisible(false);
    viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    viewer->setComparator(std::make_shared<ItemPositionSorter>());
    // Each case pairs a list of the record with the text getter and icon for its element type. The
    // default branch is list 2, the linked items.
    switch (index) {
    case 0:
        viewer->setLabelProvider(EntityLabelProvider::of(
            &EntryLookupSetItem::getText, QLatin1String(SharedTextTable::IMAGE_NODE_DATE)));
        viewer->setInput(listOf(m_record, &EntryRecord::getLookupSetItems));
        break;
    case 1:
        viewer->setLabelProvider(EntityLabelProvider::of(
            &EntryLabelledDateItem::getText, QLatin1String(SharedTextTable::IMAGE_NOTE)));
        viewer->setInput(listOf(m_record, &EntryRecord::getLabelledDateItems));
        break;
    default:
        viewer->setLabelProvider(EntityLabelProvider::of(
            &PositionedLinkRecord::getName, QLatin1String(SharedTextTable::IMAGE_LINK)));
        viewer->setInput(listOf(m_record, &EntryRecord::getLinkRecords));
        break;
    }
    m_listViewers[static_cast<std::size_t>(index)] = viewer;
    m_listLinks[static_cast<std::size_t>(index)]
        = createLink(client, list.link, QString::fromLatin1(list.targetPageId), false);
}

// Creates the label, the placeholder and the button before the first showPicture call, which
// depends on all three.
void EntryTablesPage::createPictureSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    m_pictureSection
        = createSection(managedForm, tr("Picture"), tr("The first of the entry's pictures."));
    QWidget *client = m_pictureSection->getClient();
    new platform::GridLayout(client, 2);

    GridData pictureData;
    pictureData.widthHint = m_pictureWidth;
    pictureData.heightHint = m_pictureHeight;
    m_pictureLabel = toolkit.createLabel(client, QString(), pictureData);
    m_pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    // Scaled once and kept, since showPicture falls back to it whenever there is nothing else to
    // show.
    m_placeholderImage = QPixmap::fromImage(ImageDataConverter::scale(
        SharedTextTable::getImage(QLatin1String(SharedTextTable::IMAGE_PLACEHOLDER)).toImage(),
        m_pictureWidth, m_pictureHeight));

    GridData buttonData(GridData::VERTICAL_ALIGN_BEGINNING);
    buttonData.widthHint = PICTURE_BUTTON_WIDTH;
    m_pictureButton = toolkit.createButton(client, tr("Show..."), buttonData);
    m_pictureButton->setObjectName(QStringLiteral("pictureButton"));
    connect(m_pictureButton, &QPushButton::clicked, this, [this] {
        platform::SafeRunner::run("EntryTablesPage pictures", [this] { openPictures(); });
    });
    // Has to follow the button's creation: showPicture also sets whether the button is enabled,
    // and skips that while the button is absent.
    showPicture();
    m_pictureLink = createLink(client, QT_TRANSLATE_NOOP("EntryTablesPage", "Edit the pictures"),
        QString::fromLatin1(AppConstants::ENTRY_PAGE_REFERENCES), false);
    // createLink gives the link data for a single cell; this sets data that spans both columns,
    // placing it below the picture and the button.
    GridData linkData(GridData::FILL_HORIZONTAL);
    linkData.horizontalSpan = 2;
    platform::setLayoutData(m_pictureLink, linkData);
}

void EntryTablesPage::createRowsSection(platform::ManagedForm *managedForm)
{
    using platform::TableWrapData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    platform::Section *section = createSection(
        managedForm, tr("Measures"), tr("The entry's measure items in their order."));
    QWidget *client = section->getClient();
    auto *wrap = new platform::TableWrapLayout(client, 1);
    wrap->setMargins(1, 1, 1, 1);

    TableWrapData holderData(TableWrapData::FILL_GRAB, TableWrapData::FILL);
    holderData.heightHint = ROWS_HEIGHT;
    // The viewer's table sits in a holder of its own, which carries the height hint for the wrap
    // layout, while the inner layout without margins lets the table fill it.
    QWidget *holder = toolkit.createComposite(client, holderData);
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);

    m_rowViewer = new platform::TableViewer(holder);
    QTableView *table = m_rowViewer->getTable();
    table->setObjectName(QStringLiteral("rowTable"));
    holderLayout->addWidget(table);
    m_rowViewer->setHeaderVisible(true);
    m_rowViewer->setLinesVisible(false);
    auto *columns = new platform::TableColumnLayout(m_rowViewer);
    // Ties a column's title and widths to the row getter that supplies its text, so a new column
    // needs only one more entry in the array below.
    struct Column
    {
        const char *title;
        int width;
        int minimumWidth;
        QString (MeasureItemRow::*text)() const;
    };
    const Column COLUMNS[] = {
        { QT_TRANSLATE_NOOP("EntryTablesPage", "Item"), 150, 50, &MeasureItemRow::getRelatedText },
        { QT_TRANSLATE_NOOP("EntryTablesPage", "Date"), 120, 25, &MeasureItemRow::getDateText },
        { QT_TRANSLATE_NOOP("EntryTablesPage", "Weight"), 120, 25,
            &MeasureItemRow::getWeightText },
    };
    for (const Column &column : COLUMNS) {
        platform::TableViewerColumn *viewerColumn = ControlFactory::createTableViewerColumn(
            m_rowViewer, translated(column.title), column.width);
        viewerColumn->setLabelProvider(EntityColumnLabelProvider::of(column.text));
        columns->setColumnData(viewerColumn, { column.width, column.minimumWidth, true });
    }
    m_rowViewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    m_rowViewer->setComparator(std::make_shared<RowNumberSorter>());
    // Needs m_rowViewer to be set already; otherwise the rows would be built but not handed to the
    // table.
    fillRows();
    m_rowsLink = createLink(client, QT_TRANSLATE_NOOP("EntryTablesPage", "Edit the measures"),
        QString::fromLatin1(AppConstants::ENTRY_PAGE_SECTION), true);
}

void EntryTablesPage::createDetailsSection(platform::ManagedForm *managedForm)
{
    using platform::TableWrapData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    platform::Section *section = createSection(
        managedForm, tr("Further Lists"), tr("A summary of the entry's further child lists."));
    QWidget *client = section->getClient();
    auto *wrap = new platform::TableWrapLayout(client, 2);
    wrap->setVerticalSpacing(8);
    // Each pass adds a label and a text, which together fill one row of the two-column layout.
    for (std::size_t i = 0; i < DETAIL_TEXT_COUNT; ++i) {
        toolkit.createLabel(client, labelText(DETAIL_LABELS[i]), TableWrapData());
        QLineEdit *text
            = toolkit.createText(client, QString(), TableWrapData(TableWrapData::FILL_GRAB));
        text->setObjectName(QStringLiteral("detailText%1").arg(i + 1));
        text->setReadOnly(true);
        listenTo(text);
        m_detailTexts[i] = text;
    }
    // Runs after the loop has stored the fields, as fields not yet in m_detailTexts are skipped.
    fillDetailTexts();
    m_detailsLink = createLink(client, QT_TRANSLATE_NOOP("EntryTablesPage", "Edit the child lists"),
        QString::fromLatin1(AppConstants::ENTRY_PAGE_CHILD_LISTS), true);
    TableWrapData linkData;
    linkData.colspan = 2;
    platform::setLayoutData(m_detailsLink, linkData);
}

// The tableWrap flag has to match the layout of the client: true for the measures and further
// lists sections, which use TableWrapLayout, and false for the small lists and the picture, which
// use GridLayout. It decides the kind of layout data the link receives.
platform::FormText *EntryTablesPage::createLink(
    QWidget *client, const char *text, const QString &targetPageId, bool tableWrap)
{
    platform::FormToolkit &toolkit = getManagedForm()->getToolkit();
    platform::FormText *link = tableWrap
        ? toolkit.createFormText(client, true, platform::TableWrapData())
        : toolkit.createFormText(
            client, true, platform::GridData(platform::GridData::FILL_HORIZONTAL));
    link->setWhitespaceNormalized(true);
    // The translated text is escaped so that a character such as < or & in a translation cannot
    // break the form markup. Both values go into a single arg call, so a "%1" inside one of them
    // is not replaced again.
    link->setText(QStringLiteral("<form><p><a href=\"%1\">%2</a></p></form>")
                      .arg(targetPageId, translated(text).toHtmlEscaped()),
        true, false);
    link->addHyperlinkListener(std::make_shared<platform::PageLinkListener>(getEditor(), targetPageId));
    return link;
}

// Passes on the three listeners given to the constructor. The page does not own them and holds
// them through QPointers, which turn null once a listener is destroyed.
void EntryTablesPage::listenTo(QWidget *field)
{
    RecordPageFields::attachShared(field, m_keyListener, m_mouseListener, m_focusListener);
}

// Recognises the field by identity. A null pointer, the second date or a foreign field leaves the
// record alone and skips the dirty check.
void EntryTablesPage::dateSelected(platform::DateTimeField *field)
{
    if (!field)
        return;
    if (field == m_firstDate)
        m_record->setFirstDate(field->getSelection());
    else if (field == m_firstTime)
        m_record->setSecondDate(field->getSelection());
    else if (field == m_secondTime)
        m_record->setFourthDate(field->getSelection());
    else
        return;
    m_context->updateDirty();
}

void EntryTablesPage::secondDateSelected()
{
    if (!m_secondDate)
        return;
    // While unset, the first pick is replaced by the first date: with 5 March as first date,
    // picking 9 March gives 5 March, and picking 9 March again then keeps it. If the first date is
    // empty, the pick stands. Either way the flag is cleared.
    if (m_secondDateUnset) {
        if (!m_secondDate->isEmpty()) {
            if (m_firstDate && !m_firstDate->isEmpty())
                m_secondDate->setSelection(m_firstDate->getSelection());
            m_secondDateUnset = false;
        }
    } else {
        // Emptying the field sets the flag again, so the next pick takes the first date over once
        // more.
        m_secondDateUnset = m_secondDate->isEmpty();
    }
    // The field is read again here, because its value may just have been replaced by the first
    // date; the record must store what the field shows. The dirty check follows, once the record
    // holds the new value.
    m_record->setThirdDate(m_secondDate->getSelection());
    m_context->updateDirty();
}

// The dialog is given copies made by viewingCopy, in position order. With no pictures nothing
// opens.
void EntryTablesPage::openPictures()
{
    PictureViewerDialog::Pictures copies;
    for (const auto &item : picturesByPosition(*m_record))
        copies.push_back(PictureViewerDialog::viewingCopy(*item->getImage()));
    if (copies.empty())
        return;
    PictureViewerDialog::view(
        getPartControl() ? getPartControl()->window() : nullptr, tr("Pictures"), copies, 0);
}

// The row objects in m_rows are kept and only the viewer is refreshed, whereas refreshLists builds
// the rows anew.
void EntryTablesPage::refreshAfterSave()
{
    if (m_rowViewer)
        m_rowViewer->refresh(false);
}

// The small tables read the record again on refresh through their listOf inputs. The rows, the
// picture and the summary texts hold values taken earlier, so they have to be filled again.
void EntryTablesPage::refreshLists()
{
    for (const auto &viewer : m_listViewers) {
        if (viewer)
            viewer->refresh();
    }
    fillRows();
    showPicture();
    fillDetailTexts();
}

// The rows are a snapshot of the record, so each call builds them all anew and gives the viewer a
// new input. m_rows is filled even when the viewer does not exist yet.
void EntryTablesPage::fillRows()
{
    m_rows.clear();
    const AppActivator *activator = AppActivator::getDefault();
    // Without an activator the format is put together from the default date pattern and the time
    // suffix.
    const DateTimeFormat rowFormat = activator
        ? activator->getDateTimeFormat()
        : DateTimeFormat(datePattern() + QLatin1String(AppActivator::TIME_SUFFIX));
    if (const auto &items = m_record->getMeasureItems()) {
        for (const auto &item : *items) {
            if (!item)
                continue;
            // Only a dated item needs the row type that takes the date format; an undated one gets
            // the plain row. Both share m_weight.
            if (item->getDate())
                m_rows.push_back(std::make_shared<FormattedItemRow>(item, m_weight, rowFormat));
            else
                m_rows.push_back(std::make_shared<MeasureItemRow>(item, m_weight));
        }
    }
    if (m_rowViewer)
        m_rowViewer->setInput(platform::ListInput::ofElements(m_rows));
}

void EntryTablesPage::showPicture()
{
    if (!m_pictureLabel)
        return;
    // Cleared first, so that a record without pictures, or a first picture whose bytes are missing
    // or cannot be decoded, ends up with the placeholder below.
    m_pictureImage = QPixmap();
    const auto pictures = picturesByPosition(*m_record);
    if (!pictures.empty()) {
        // The front element is the picture with the lowest position, or one without a position if
        // there is any. If it cannot be shown, the next one is not tried.
        const std::optional<QByteArray> bytes = pictures.front()->getImage()->getScaledImageData();
        const QImage image = bytes ? QImage::fromData(*bytes) : QImage();
        if (!image.isNull()) {
            const QSize size = PictureViewerDialog::fittedSize(
                image.size(), QSize(m_pictureWidth, m_pictureHeight));
            m_pictureImage = QPixmap::fromImage(
                ImageDataConverter::scale(image, size.width(), size.height()));
        }
    }
    m_pictureLabel->setPixmap(m_pictureImage.isNull() ? m_placeholderImage : m_pictureImage);
    // Depends on whether the record has pictures, not on whether the first could be decoded, so
    // the button can be enabled beside a placeholder.
    if (m_pictureButton)
        m_pictureButton->setEnabled(!pictures.empty());
}

// The first two texts come from the value items and depend on the unit; the other two are plain
// counts. With no coded span items and 3 dated link items, the third text is the placeholder and
// the fourth is "3".
void EntryTablesPage::fillDetailTexts()
{
    const ChildSummaryTextBuilder::Lines values
        = ChildSummaryTextBuilder::build(m_record->getValueItems(), isMetric());
    const QString texts[DETAIL_TEXT_COUNT] = {
        values[0],
        values[1],
        countText(sizeOf(m_record->getCodedSpanItems())),
        countText(sizeOf(m_record->getDatedLinkItems())),
    };
    for (std::size_t i = 0; i < DETAIL_TEXT_COUNT; ++i) {
        if (m_detailTexts[i])
            m_detailTexts[i]->setText(texts[i]);
    }
}

// Drops the page's own references. Only createPictureSection creates the placeholder, so a later
// showPicture would have an empty one to fall back on.
void EntryTablesPage::disposeImages()
{
    m_placeholderImage = QPixmap();
    m_pictureImage = QPixmap();
}

void EntryTablesPage::unitChanged(const platform::Event &event)
{
    // An event without a value is treated like an absent preference and so selects metric.
    const QVariant value
        = event.properties.value(QLatin1String(AppConstants::PROPERTY_PREFERENCE_VALUE));
    // Existing rows hold this same Weight object, so a refresh of the viewer is enough and
    // fillRows is not needed.
    m_weight->setMetric(
        isMetricText(value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt));
    if (m_rowViewer)
        m_rowViewer->refresh(true);
    // Has to come after setMetric, because the summary texts are built with isMetric().
    fillDetailTexts();
}

void EntryTablesPage::datePatternChanged(const platform::Event &event)
{
    // The event's pattern when it is one, else the program's current one.
    const QString sent
        = event.properties.value(QLatin1String(AppConstants::PROPERTY_PREFERENCE_VALUE)).toString();
    // An event without a value gives an empty string, which the second test turns away in favour
    // of datePattern().
    const QString pattern = DateTimeFormat::isUsable(sent) && !sent.isEmpty() ? sent : datePattern();
    // Only the two date fields follow the pattern; the time fields keep TIME_PATTERN.
    for (platform::DateTimeField *field : { m_firstDate.data(), m_secondDate.data() }) {
        if (field)
            field->setPattern(pattern);
    }
    // Dated rows received their format when they were created, so they are built again; fillRows
    // asks the activator for the format.
    fillRows();
}

} // namespace quillmere
