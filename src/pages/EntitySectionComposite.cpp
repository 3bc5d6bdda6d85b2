/*
 * Connects the widgets of a measure item's details page to the item in both directions.
 * createMainRows builds the rows and connects each input to a handler that changes the item
 * through write(), while refreshOwnRows copies the item back into the widgets. Both directions
 * share the length converter, and dateSelected also relies on a flag that remembers whether the
 * date was empty. Preference and catalogue events subscribed to in the constructor reach the three
 * change methods, which adjust pattern, units or choices in place. The kind list is narrowed by a
 * filter that asks the page for its current record.
 */
#include "pages/EntitySectionComposite.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "editors/LinkedValuesEditListener.h"
#include "model/AppConstants.h"
#include "model/EntryMeasureItem.h"
#include "model/EntryRecord.h"
#include "model/FlaggedLookupF.h"
#include "pages/EntityDetailsOwner.h"
#include "platform/base/JavaText.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/LayoutData.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/ViewerFilter.h"
#include "platform/ui/viewers/ViewerSorter.h"
#include "wizards/DateTimeHelper.h"
#include "wizards/DecimalVerifyListener.h"
#include "wizards/LengthUnitConverter.h"
#include "workbench/ModelLabelProvider.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace quillmere {

namespace {

// Keeps the catalogue values that are shown, and the shown item's own kind.
class ActiveChoiceFilter : public platform::ViewerFilter
{
public:
    // The page is not owned. select() reads its record afresh on each call, so the filter must not
    // be used once the page is gone.
    explicit ActiveChoiceFilter(const EntitySectionComposite *page)
        : m_page(page)
    { }

    bool select(const platform::StructuredViewer *, const platform::ObjectPtr &,
        const platform::ObjectPtr &element) const override
    {
        const auto value = std::dynamic_pointer_cast<FlaggedLookupF>(element);
        if (!value)
            return false;
        // An absent flag counts as false, so such a value is shown only if it is the item's own
        // kind.
        if (value->getFirstFlag().value_or(false))
            return true;
        const auto &record = m_page->getRecord();
        const auto current = record ? record->getSecondLink() : nullptr;
        // Equality is by object or by id, and the id test needs an id on the current kind, so two
        // values without ids never match through it. With a current kind of id 7 whose flag is
        // off, another object with id 7 passes while an unflagged id 8 is hidden.
        return current && (current == value || (current->getId() && current->getId() == value->getId()));
    }

private:
    const EntitySectionComposite *m_page;
};

// The time suffix is added here because both the preference and the default hold only the date
// part. datePatternChanged adds the same suffix to a pattern that arrives by event, so the two
// must stay alike.
QString datePattern()
{
    const AppActivator *activator = AppActivator::getDefault();
    const QString pattern = activator && activator->getDatePattern()
        ? *activator->getDatePattern()
        : QString::fromLatin1(AppActivator::DATE_PATTERN_DEFAULT);
    return pattern + QLatin1String(AppActivator::TIME_SUFFIX);
}

// Without an activator this returns false, which lengthUnitChanged turns into inches.
bool lengthMetric()
{
    const AppActivator *activator = AppActivator::getDefault();
    return activator
        && activator->getSecondPreferenceText().value_or(QString())
        == QLatin1String(AppActivator::UNIT_DEFAULT);
}

} // namespace

// The subscriptions start before createMainRows has filled the widget pointers, so an event
// handler has to cope with null widgets.
EntitySectionComposite::EntitySectionComposite(EntityDetailsOwner &owner,
    std::shared_ptr<Weight> weight, std::shared_ptr<LengthUnitConverter> lengthUnit,
    SharedListeners listeners)
    : EntityDetailsPageBase(owner, std::move(weight), listeners, 10)
    , m_lengthUnit(std::move(lengthUnit))
{
    follow(QLatin1String(AppConstants::TOPIC_DATE_PATTERN), [this](const platform::Event &event) {
        const QVariant pattern
            = event.properties.value(QLatin1String(AppConstants::PROPERTY_PREFERENCE_VALUE));
        // An event without the property yields an invalid QVariant. It is ignored like any other
        // non-string value, and the field keeps its pattern.
        if (pattern.typeId() == QMetaType::QString)
            datePatternChanged(pattern.toString());
    });
    follow(QLatin1String(AppConstants::TOPIC_PREF_LENGTH_UNIT),
        [this](const platform::Event &) { lengthUnitChanged(); });
    follow(QLatin1String(RecordRegistry::TOPIC_FLAGGED_LOOKUP_F),
        [this](const platform::Event &) { choiceListChanged(); });
}

EntitySectionComposite::~EntitySectionComposite() = default;

// Counts from 1, unlike writeLength: 2 returns m_lengthTexts[1], while 0 and 3 return null. Before
// the rows exist the result is null too.
QLineEdit *EntitySectionComposite::getLengthText(int which) const
{
    return which >= 1 && which <= 2 ? m_lengthTexts[which - 1].data() : nullptr;
}

QLabel *EntitySectionComposite::getLengthUnit(int which) const
{
    return which >= 1 && which <= 2 ? m_lengthUnits[which - 1].data() : nullptr;
}

// Hands over the whole catalogue, hidden values included, since the viewer's filter does the
// narrowing. A missing activator, registry or list gives an empty input rather than null.
platform::ObjectPtr EntitySectionComposite::choiceInput() const
{
    const AppActivator *activator = AppActivator::getDefault();
    const auto registry = activator ? activator->getRecordRegistry() : nullptr;
    platform::ElementList elements;
    if (registry) {
        if (const auto list = registry->getFlaggedLookupFList())
            elements.assign(list->begin(), list->end());
    }
    return platform::ListInput::ofElements(std::move(elements));
}

// Cells are filled in the order of creation, and each row's spans have to add up to COLUMNS.
// Adding or moving a widget without adjusting the spans shifts all the rows after it.
void EntitySectionComposite::createMainRows(platform::FormToolkit &toolkit, QWidget *client)
{
    using platform::GridData;

    createCaption(toolkit, client, tr("Date"));
    m_dateTime = new platform::DateTimeField(platform::DateTimeField::Kind::DateTime, client);
    m_dateTime->setObjectName(QStringLiteral("dateTime"));
    m_dateTime->setPattern(datePattern());
    m_dateTime->setNullText(AppConstants::translated(AppConstants::EMPTY_DATE));
    GridData dateData(175, GridData::DEFAULT);
    // The caption takes one cell and the field the rest.
    dateData.horizontalSpan = COLUMNS - 1;
    platform::setLayoutData(m_dateTime, dateData);
    client->layout()->addWidget(m_dateTime);
    share(m_dateTime);
    connect(m_dateTime, &platform::DateTimeField::selectionChanged, this,
        &EntitySectionComposite::dateSelected);

    createCaption(toolkit, client, tr("Kind"));
    m_choiceViewer = new platform::ComboViewer(client);
    QComboBox *combo = m_choiceViewer->getCombo();
    combo->setObjectName(QStringLiteral("choiceCombo"));
    combo->setMaxVisibleItems(15);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(20);
    GridData choiceData(GridData::FILL_HORIZONTAL);
    // One cell fewer than the date field, which leaves room for the browse button at the end of
    // the row.
    choiceData.horizontalSpan = COLUMNS - 2;
    platform::setLayoutData(combo, choiceData);
    client->layout()->addWidget(combo);
    m_choiceViewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    m_choiceViewer->setLabelProvider(std::make_shared<ModelLabelProvider>());
    m_choiceViewer->setComparator(std::make_shared<platform::ViewerSorter>());
    m_choiceViewer->addFilter(std::make_shared<ActiveChoiceFilter>(this));
    m_choiceViewer->setInput(choiceInput());
    // Connected after the first setInput, so the initial filling cannot write a kind into the
    // item.
    connect(m_choiceViewer, &platform::StructuredViewer::selectionChanged, this, [this] {
        const platform::ElementList selected = m_choiceViewer->getSelectedElements();
        // An empty selection gives a null kind, which clears the item's link.
        auto kind
            = selected.empty() ? nullptr : std::dynamic_pointer_cast<FlaggedLookupF>(selected.front());
        // The edit refers to the local variable kind, so it has to run before this handler
        // returns.
        write([&kind](EntryMeasureItem &item) { item.setSecondLink(kind); });
    });
    m_browseButton = toolkit.createButton(client,
        AppConstants::translated(AppConstants::BUTTON_LIST), GridData(22, 22));
    m_browseButton->setObjectName(QStringLiteral("browseButton"));
    m_browseButton->setToolTip(tr("Edit the catalogue values"));
    connect(m_browseButton, &QPushButton::clicked, this,
        [this] { LinkedValuesEditListener(m_browseButton->window())(); });

    createWeightRow(toolkit, client);

    const bool metric = m_lengthUnit->isMetric();
    const QString lengthCaptions[2] = { tr("Length"), tr("Width") };
    // QLineEdit does not take ownership of a validator, so one object tied to the page serves both
    // length fields.
    auto *decimals = new DecimalVerifyListener(this);
    for (int i = 0; i < 2; ++i) {
        createCaption(toolkit, client, lengthCaptions[i]);
        m_lengthTexts[i] = toolkit.createText(client, QString(), GridData(64, GridData::DEFAULT));
        m_lengthTexts[i]->setObjectName(QStringLiteral("lengthText%1").arg(i + 1));
        // Room for a shown length such as "1000.00".
        m_lengthTexts[i]->setMaxLength(9);
        m_lengthTexts[i]->setValidator(decimals);
        share(m_lengthTexts[i]);
        // textChanged is emitted for setText as well as for typing, so refreshOwnRows also
        // triggers this handler. The index is captured by value because the loop variable is gone
        // by then.
        connect(m_lengthTexts[i], &QLineEdit::textChanged, this, [this, i] { writeLength(i); });
        GridData unitData;
        // Caption and text field take a cell each, and the unit label fills the rest of the row.
        unitData.horizontalSpan = COLUMNS - 2;
        m_lengthUnits[i] = toolkit.createLabel(client, metric ? tr("cm") : tr("in"), unitData);
        m_lengthUnits[i]->setObjectName(QStringLiteral("lengthUnit%1").arg(i + 1));
    }

    createCaption(toolkit, client, tr("Text"));
    GridData lineData(GridData::FILL_HORIZONTAL);
    lineData.horizontalSpan = COLUMNS - 1;
    m_lineText = toolkit.createText(client, QString(), lineData);
    m_lineText->setObjectName(QStringLiteral("lineText"));
    m_lineText->setMaxLength(40);
    share(m_lineText);
    connect(m_lineText, &QLineEdit::textChanged, this, [this](const QString &text) {
        write([&text](EntryMeasureItem &item) {
            // Only the stored value is trimmed: "  abc " is kept as "abc", and a field of blanks
            // stores no text at all instead of an empty string.
            const QString value = platform::JavaText::trim(text);
            item.setText(value.isEmpty() ? std::nullopt : std::optional<QString>(value));
        });
    });

    createMemberRow(toolkit, client);
    createNotesRow(toolkit, client);
}

// Takes the zero-based index of the field: 0 writes the second measure and 1 the third. The text
// is read in the converter's current unit, so field and converter have to agree when this runs.
void EntitySectionComposite::writeLength(int which)
{
    write([this, which](EntryMeasureItem &item) {
        const std::optional<float> value = m_lengthUnit->storedValue(m_lengthTexts[which]->text());
        if (which == 0)
            item.setSecondMeasure(value);
        else
            item.setThirdMeasure(value);
    });
}

void EntitySectionComposite::refreshOwnRows(const EntryMeasureItem &item)
{
    // The filter's answer depends on the page's record, so the list is filtered again before the
    // selection is set. Otherwise a kind whose flag is off might not be in the list to be
    // selected.
    m_choiceViewer->refresh();
    if (item.getSecondLink())
        m_choiceViewer->setSelection(platform::ElementList { item.getSecondLink() }, true);
    else
        m_choiceViewer->setSelection(platform::ElementList {});
    m_dateTime->setSelection(item.getDate());
    // Taken from the item, not from the field, so that the next pick in dateSelected knows whether
    // it is the first one.
    m_dateWasEmpty = !item.getDate().has_value();
    m_lengthTexts[0]->setText(m_lengthUnit->shownText(item.getSecondMeasure()));
    m_lengthTexts[1]->setText(m_lengthUnit->shownText(item.getThirdMeasure()));
    m_lineText->setText(item.getText().value_or(QString()));
}

void EntitySectionComposite::dateSelected()
{
    // Setting the field during a refresh must not write the value back into the item.
    if (isRefreshing() || !getRecord())
        return;
    std::optional<QDateTime> value = m_dateTime->getSelection();
    // Suppose the field is empty and the entry has 3 May as first date and 14:30 in its second.
    // Picking 9 June then gives 3 May 14:30. The flag is now false, so picking 9 June again is
    // kept as picked. Without a first date on the entry, the very first pick stands.
    if (m_dateWasEmpty && value) {
        // The first pick takes the entry's own day and time, when it has them.
        const std::shared_ptr<EntryRecord> entry = owner().getEntry();
        if (entry && entry->getFirstDate()) {
            value = entry->getSecondDate()
                ? DateTimeHelper::combineDateAndTime(*entry->getFirstDate(), *entry->getSecondDate())
                : *entry->getFirstDate();
            m_dateTime->setSelection(value);
        }
        m_dateWasEmpty = false;
    } else {
        // Clearing the field sets the flag again, so the pick after that takes the entry's date
        // once more.
        m_dateWasEmpty = !value.has_value();
    }
    write([&value](EntryMeasureItem &item) { item.setDate(value); });
}

// The converter has to switch before refresh(), because the length texts are produced through it
// from the stored values. Until they are rewritten, the fields still show numbers in the old unit.
void EntitySectionComposite::lengthUnitChanged()
{
    m_lengthUnit->setMetric(lengthMetric());
    for (const auto &unit : m_lengthUnits) {
        if (unit)
            unit->setText(m_lengthUnit->isMetric() ? tr("cm") : tr("in"));
    }
    refresh();
}

// Expects the date part only and appends the time suffix itself.
void EntitySectionComposite::datePatternChanged(const QString &pattern)
{
    if (m_dateTime)
        m_dateTime->setPattern(pattern + QLatin1String(AppActivator::TIME_SUFFIX));
}

void EntitySectionComposite::choiceListChanged()
{
    if (!m_choiceViewer)
        return;
    const platform::ElementList selected = m_choiceViewer->getSelectedElements();
    // Replacing the input can drop the selection, and the selection handler would then store a
    // null kind in the item. The viewer stays silent until the earlier selection is back.
    m_choiceViewer->blockSignals(true);
    m_choiceViewer->setInput(choiceInput());
    m_choiceViewer->setSelection(selected);
    m_choiceViewer->blockSignals(false);
}

} // namespace quillmere
