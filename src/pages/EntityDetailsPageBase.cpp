/*
 * Builds the picture and main sections of a measure item's details and moves values both ways
 * between the controls and the item in m_record. A selection sets m_record and refresh fills the
 * controls; an edit goes through write, which changes the item and reports it to the owner. Two
 * flags keep these paths apart: m_refreshing stops filling from counting as an edit, and
 * m_skipNextRefresh stops a reported edit from refilling the field being typed in. The form must
 * be set by initialize before createContents runs. Events for the weight unit and the entry's link
 * records update the controls in place.
 */
#include "pages/EntityDetailsPageBase.h"

#include "core/AppActivator.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "model/AppConstants.h"
#include "model/EntryMeasureItem.h"
#include "model/EntryRecord.h"
#include "model/LookupItem.h"
#include "model/PositionedLinkRecord.h"
#include "model/Weight.h"
#include "pages/EntityDetailsOwner.h"
#include "pages/ImageSection.h"
#include "pages/RecordPageFields.h"
#include "platform/base/JavaText.h"
#include "platform/base/Logger.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/forms/TableWrapData.h"
#include "platform/ui/forms/TableWrapLayout.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/ViewerSorter.h"
#include "platform/ui/workbench/StructuredSelection.h"
#include "wizards/DigitVerifyListener.h"
#include "workbench/ModelLabelProvider.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.EntityDetailsPageBase");
    return logger;
}

constexpr int SECTION_STYLE = platform::Section::DESCRIPTION | platform::Section::TITLE_BAR
    | platform::Section::EXPANDED | platform::Section::TWISTIE;

// Delete on the member combo clears the choice, so the item's member.
class ChoiceClearFilter : public QObject
{
public:
    ChoiceClearFilter(platform::ComboViewer *viewer, QObject *parent)
        : QObject(parent)
        , m_viewer(viewer)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning true swallows the key press, so the combo itself does not handle it. The empty
        // selection reaches the item through the viewer's selectionChanged handler in
        // createMemberRow.
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && m_viewer) {
            m_viewer->setSelection(platform::ElementList {});
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<platform::ComboViewer> m_viewer;
};

// Reads a missing, empty or unparsable field as 0, so a partly filled weight row still gives an
// amount.
int parsedInt(const QLineEdit *field)
{
    if (!field)
        return 0;
    bool ok = false;
    const int value = platform::JavaText::trim(field->text()).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

EntityDetailsPageBase::EntityDetailsPageBase(EntityDetailsOwner &owner,
    std::shared_ptr<Weight> weight, SharedListeners listeners, int marginTop)
    : m_owner(owner)
    , m_weight(std::move(weight))
    , m_listeners(listeners)
    , m_marginTop(marginTop)
{
    // The handlers capture this, so the subscriptions are held in the page and dropped in dispose.
    follow(QLatin1String(AppConstants::TOPIC_PREF_WEIGHT_UNIT),
        [this](const platform::Event &) { weightUnitChanged(); });
    const std::shared_ptr<EntryRecord> entry = m_owner.getEntry();
    const QString entryId = entry && entry->getId() ? QString::number(*entry->getId())
                                                    : QStringLiteral("null");
    // The topic is fixed at construction from the entry's id: id 17 gives a topic ending in
    // "EntryRecord/17", and an entry without id one ending in "EntryRecord/null".
    follow(QLatin1String(AppConstants::TOPIC_ITEMS_PREFIX) + QStringLiteral("EntryRecord/")
            + entryId,
        [this](const platform::Event &event) { memberListChanged(event); });
}

EntityDetailsPageBase::~EntityDetailsPageBase() = default;

void EntityDetailsPageBase::follow(const QString &topic, platform::EventHandler handler)
{
    // Without an activator nothing is subscribed; the page still edits items but does not follow
    // outside changes.
    if (AppActivator *activator = AppActivator::getDefault())
        m_subscriptions.push_back(activator->getEventAdmin().subscribe(topic, std::move(handler)));
}

void EntityDetailsPageBase::dispose()
{
    m_subscriptions.clear();
}

bool EntityDetailsPageBase::isMetric() const
{
    return m_weight->isMetric();
}

// Parts count from 1: part 1 is the large unit at index 0, part 3 the drams at index 2. Other
// numbers give null, as does a call before createContents.
QLineEdit *EntityDetailsPageBase::getWeightText(int part) const
{
    return part >= 1 && part <= 3 ? m_weightTexts[part - 1].data() : nullptr;
}

QLabel *EntityDetailsPageBase::getWeightUnit(int part) const
{
    return part >= 1 && part <= 3 ? m_weightUnits[part - 1].data() : nullptr;
}

// The picture section is created first, which puts it above the main section. Both stay hidden
// until a selection supplies an item.
void EntityDetailsPageBase::createContents(QWidget *parent)
{
    auto *layout = new platform::TableWrapLayout(parent);
    layout->setMargins(0, 0, 0, 0);
    platform::FormToolkit &toolkit = m_managedForm->getToolkit();
    const AppActivator *activator = AppActivator::getDefault();
    const int width = activator ? activator->getPictureWidth() : 300;
    const int height = activator ? activator->getPictureHeight() : 200;
    m_imageSection = new ImageSection(m_managedForm, parent, width, height, this);
    // The functions look up m_record when they are called, so one binding serves each item
    // selected later. Without an item the getters give null or no id and the setter does nothing.
    m_imageSection->setBinding({
        [this] { return m_record ? m_record->getSubItems() : nullptr; },
        [this](RecordList<PositionedImageItemA> list) {
            if (m_record)
                m_record->setSubItems(std::move(list));
        },
        [this] { return m_record ? m_record->getId() : std::nullopt; },
        [this] {
            // Goes straight to the owner and not through write, so m_skipNextRefresh stays unset
            // and a refresh caused by this report does refill the page.
            if (m_record)
                m_owner.itemChanged(m_record);
        },
    });

    platform::TableWrapData sectionData(platform::TableWrapData::FILL, platform::TableWrapData::TOP);
    sectionData.grabHorizontal = true;
    m_mainSection = toolkit.createSection(parent, SECTION_STYLE, sectionData);
    m_mainSection->setObjectName(QStringLiteral("mainSection"));
    m_mainSection->setText(tr("Measure"));
    m_mainSection->setDescription(tr("The values of the chosen measure item."));
    QWidget *client = toolkit.createComposite(m_mainSection);
    m_mainSection->setClient(client);
    connect(m_mainSection, &platform::Section::expansionStateChanged, this,
        [this](bool) { m_managedForm->reflow(false); });
    auto *grid = new platform::GridLayout(client, COLUMNS);
    grid->setMarginTop(m_marginTop);
    grid->setVerticalSpacing(8);
    // Creating the rows sets inputs and limits, which may fire change signals; the flag keeps
    // these from being written as edits.
    m_refreshing = true;
    createMainRows(toolkit, client);
    m_refreshing = false;
    showSections(false);
}

// With top set, the caption aligns with the first line of a tall field instead of its middle.
QLabel *EntityDetailsPageBase::createCaption(
    platform::FormToolkit &toolkit, QWidget *client, const QString &text, bool top)
{
    platform::GridData data;
    if (top)
        data.verticalAlignment = platform::GridData::BEGINNING;
    return toolkit.createLabel(client, text + QLatin1Char(':'), data);
}

void EntityDetailsPageBase::share(QWidget *field) const
{
    RecordPageFields::attachShared(
        field, m_listeners.keyListener, m_listeners.mouseListener, m_listeners.focusListener);
}

// Fills one grid row of nine columns: the caption, three fields and two units take six cells, and
// the last unit spans the remaining three. Changing COLUMNS means changing that span too.
void EntityDetailsPageBase::createWeightRow(platform::FormToolkit &toolkit, QWidget *client)
{
    using platform::GridData;
    createCaption(toolkit, client, tr("Weight"));
    auto *digits = new DigitVerifyListener(this);
    const bool metric = isMetric();
    const int widths[3] = { 56, 30, 25 };
    const int indents[3] = { 0, 10, 10 };
    // The second field takes three digits for grams, up to 999, but two for ounces.
    // weightUnitChanged repeats this choice when the unit switches, so the two places must agree.
    const int limits[3] = { 4, metric ? 3 : 2, 2 };
    const QString units[3] = { metric ? tr("kg") : tr("lb"), metric ? tr("g") : tr("oz"), tr("dr") };
    for (int i = 0; i < 3; ++i) {
        GridData textData(widths[i] + 8, GridData::DEFAULT);
        textData.horizontalIndent = indents[i];
        QLineEdit *text = toolkit.createText(client, QString(), textData);
        text->setObjectName(QStringLiteral("weightText%1").arg(i + 1));
        text->setMaxLength(limits[i]);
        text->setValidator(digits);
        share(text);
        // One handler serves the three fields, because the amount is computed from them together.
        connect(text, &QLineEdit::textChanged, this, [this] {
            if (!m_refreshing)
                writeWeight();
        });
        m_weightTexts[i] = text;
        GridData unitData;
        if (i == 2)
            unitData.horizontalSpan = 3;
        m_weightUnits[i] = toolkit.createLabel(client, units[i], unitData);
        m_weightUnits[i]->setObjectName(QStringLiteral("weightUnit%1").arg(i + 1));
    }
    // The drams keep their cells while hidden, so that the row does not shift.
    for (QWidget *drams : { static_cast<QWidget *>(m_weightTexts[2]), static_cast<QWidget *>(m_weightUnits[2]) }) {
        QSizePolicy policy = drams->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        drams->setSizePolicy(policy);
        drams->setVisible(!metric);
    }
}

void EntityDetailsPageBase::createMemberRow(platform::FormToolkit &toolkit, QWidget *client)
{
    using platform::GridData;
    createCaption(toolkit, client, tr("Member"));
    m_parentChoiceViewer = new platform::ComboViewer(client);
    QComboBox *combo = m_parentChoiceViewer->getCombo();
    combo->setObjectName(QStringLiteral("parentChoiceCombo"));
    combo->setMaxVisibleItems(15);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(20);
    GridData data(GridData::FILL_HORIZONTAL);
    data.horizontalSpan = COLUMNS - 1;
    platform::setLayoutData(combo, data);
    client->layout()->addWidget(combo);
    m_parentChoiceViewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    m_parentChoiceViewer->setLabelProvider(std::make_shared<ModelLabelProvider>());
    m_parentChoiceViewer->setComparator(std::make_shared<platform::ViewerSorter>());
    const std::shared_ptr<EntryRecord> entry = m_owner.getEntry();
    m_parentChoiceViewer->setInput(
        platform::ListInput::of(entry ? entry->getLinkRecords() : nullptr));
    // The combo owns the filter, so both go together.
    combo->installEventFilter(new ChoiceClearFilter(m_parentChoiceViewer, combo));
    connect(m_parentChoiceViewer, &platform::StructuredViewer::selectionChanged, this, [this] {
        const platform::ElementList selected = m_parentChoiceViewer->getSelectedElements();
        // An empty selection and an element of another class both give null, which clears the
        // item's member.
        auto member = selected.empty()
            ? nullptr
            : std::dynamic_pointer_cast<PositionedLinkRecord>(selected.front());
        write([&member](EntryMeasureItem &item) { item.setFirstLink(member); });
    });
}

void EntityDetailsPageBase::createNotesRow(platform::FormToolkit &toolkit, QWidget *client)
{
    using platform::GridData;
    createCaption(toolkit, client, tr("Notes"), true);
    m_notesText = toolkit.createMultiLineText(client, QString());
    m_notesText->setObjectName(QStringLiteral("notesText"));
    GridData data(GridData::FILL_HORIZONTAL);
    data.horizontalSpan = COLUMNS - 1;
    data.heightHint = 110;
    platform::setLayoutData(m_notesText, data);
    share(m_notesText);
    // Fires on each change of the text, so the notes are stored while typing and not when the
    // field loses focus.
    connect(m_notesText, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_refreshing)
            writeNotes();
    });
}

// The single way for control edits to reach the item. The change is applied before the owner hears
// of it, so the owner already sees the new values.
void EntityDetailsPageBase::write(const std::function<void(EntryMeasureItem &)> &change)
{
    if (m_refreshing || !m_record)
        return;
    change(*m_record);
    // Covers one refresh: the first that the owner triggers while handling the report clears the
    // flag and returns.
    m_skipNextRefresh = true;
    try {
        m_owner.itemChanged(m_record);
    } catch (const std::exception &error) {
        // The item keeps the edit even when reporting it fails. Catching here also lets the flag
        // below be cleared and keeps the exception out of the signal handler that called write.
        LOG4CXX_ERROR(log(), "Reporting an edit failed: " << error.what());
    }
    // If the owner triggered no refresh, the flag is still set here. Left so, it would swallow the
    // next real refresh, and a newly selected item would not be shown.
    m_skipNextRefresh = false;
}

// Recomputes the whole amount from the fields. In metric mode "2" and "350" become
// setMetricAmount(2, 350), and an emptied second field gives setMetricAmount(2, 0). The item
// receives grams in either unit system.
void EntityDetailsPageBase::writeWeight()
{
    write([this](EntryMeasureItem &item) {
        const int first = parsedInt(m_weightTexts[0]);
        const int second = parsedInt(m_weightTexts[1]);
        if (isMetric()) {
            m_weight->setMetricAmount(first, second);
        } else {
            m_weight->setImperialAmount(first, second, parsedInt(m_weightTexts[2]));
        }
        item.setFirstMeasure(m_weight->getGrams());
    });
}

void EntityDetailsPageBase::writeNotes()
{
    write([this](EntryMeasureItem &item) {
        // The stored text is trimmed while the field keeps what was typed. A refill at this point
        // would remove a space just typed at the end, which the skipped refresh prevents.
        const QString value = platform::JavaText::trim(m_notesText->toPlainText());
        if (value.isEmpty()) {
            // Blank notes remove the lookup item rather than leaving one with an empty name.
            item.setLookupItem(nullptr);
        } else if (item.getLookupItem()) {
            // Renames the existing lookup item in place, so the item goes on pointing to the same
            // object.
            item.getLookupItem()->setName(value);
        } else {
            auto notes = std::make_shared<LookupItem>();
            notes->setName(value);
            item.setLookupItem(notes);
        }
    });
}

void EntityDetailsPageBase::selectionChanged(
    platform::IFormPart *, const platform::SelectionPtr &selection)
{
    // Cleared first, so an empty, multiple or unstructured selection leaves no item and refresh
    // hides the sections.
    m_record = nullptr;
    const auto *structured = dynamic_cast<const platform::StructuredSelection *>(selection.get());
    if (structured && structured->size() == 1)
        m_record = m_owner.itemOf(structured->getFirstElement());
    refresh();
}

void EntityDetailsPageBase::refresh()
{
    if (m_skipNextRefresh) {
        m_skipNextRefresh = false;
        return;
    }
    // A selection or unit event can come before createContents; there are no controls to fill
    // then.
    if (!m_mainSection)
        return;
    // Without this flag, setting the first weight field would run writeWeight while the second
    // still shows the previous item's value, and that mixed amount would be stored in the new
    // item.
    m_refreshing = true;
    if (m_record) {
        refreshOwnRows(*m_record);
        // The weight object holds one amount for the page, so it must take the item's grams before
        // the unit parts are read from it.
        m_weight->setGrams(m_record->getFirstMeasure());
        m_weightTexts[0]->setText(QString::number(m_weight->getLargeUnit()));
        m_weightTexts[1]->setText(QString::number(m_weight->getSmallUnit()));
        m_weightTexts[2]->setText(isMetric() ? QString() : QString::number(m_weight->getDrams()));
        if (m_record->getFirstLink())
            m_parentChoiceViewer->setSelection(
                platform::ElementList { m_record->getFirstLink() }, true);
        else
            m_parentChoiceViewer->setSelection(platform::ElementList {});
        // Both an item without notes and notes without a name show as empty text.
        m_notesText->setPlainText(m_record->getLookupItem()
                ? m_record->getLookupItem()->getName().value_or(QString())
                : QString());
        showSections(true);
    } else {
        showSections(false);
    }
    // Runs without an item too, so the picture section does not keep the previous item's pictures.
    m_imageSection->reset();
    m_refreshing = false;
}

void EntityDetailsPageBase::showSections(bool shown)
{
    if (m_mainSection)
        m_mainSection->setVisible(shown);
    if (m_imageSection && m_imageSection->getSection())
        m_imageSection->getSection()->setVisible(shown);
}

// Focus goes to the large weight unit; before createContents the call does nothing.
void EntityDetailsPageBase::setFocus()
{
    if (m_weightTexts[0])
        m_weightTexts[0]->setFocus();
}

void EntityDetailsPageBase::weightUnitChanged()
{
    const AppActivator *activator = AppActivator::getDefault();
    // Metric applies when the preference text equals UNIT_DEFAULT; another value, or no activator,
    // selects pounds and ounces.
    const bool metric = activator
        && activator->getFirstPreferenceText().value_or(QString())
            == QLatin1String(AppActivator::UNIT_DEFAULT);
    // Set before the check for controls, so a page whose contents are created later starts with
    // the right units and limits.
    m_weight->setMetric(metric);
    if (!m_mainSection)
        return;
    // A shorter limit cuts the shown text, which must not count as an edit.
    const bool wasRefreshing = m_refreshing;
    m_refreshing = true;
    m_weightUnits[0]->setText(metric ? tr("kg") : tr("lb"));
    m_weightUnits[1]->setText(metric ? tr("g") : tr("oz"));
    m_weightTexts[1]->setMaxLength(metric ? 3 : 2);
    m_weightTexts[2]->setVisible(!metric);
    m_weightUnits[2]->setVisible(!metric);
    m_refreshing = wasRefreshing;
    if (QWidget *client = m_mainSection->getClient(); client && client->layout())
        client->layout()->invalidate();
    // Refills the fields from the item's stored grams in the new unit. A text cut by the shorter
    // limit, such as "350" to "35", is replaced and the item's weight stays as it was.
    refresh();
}

// Reacts when the event says that items were replaced and names the link records as their kind;
// other events on the entry's topic are ignored.
void EntityDetailsPageBase::memberListChanged(const platform::Event &event)
{
    if (!event.properties.value(QLatin1String(AppConstants::PROPERTY_ITEMS_REPLACED)).toBool())
        return;
    if (event.properties.value(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND)).toString()
        != QLatin1String("linkRecords"))
        return;
    if (!m_parentChoiceViewer)
        return;
    // Setting a new input may drop the choice, so it is remembered and selected again afterwards.
    // The refreshing flag spans both steps; otherwise a passing empty selection would clear the
    // item's member.
    const platform::ElementList selected = m_parentChoiceViewer->getSelectedElements();
    const bool wasRefreshing = m_refreshing;
    m_refreshing = true;
    const std::shared_ptr<EntryRecord> entry = m_owner.getEntry();
    m_parentChoiceViewer->setInput(
        platform::ListInput::of(entry ? entry->getLinkRecords() : nullptr));
    m_parentChoiceViewer->setSelection(selected);
    // Restores the earlier value instead of false, so an event arriving during a refill does not
    // end its protection early.
    m_refreshing = wasRefreshing;
}

} // namespace quillmere
