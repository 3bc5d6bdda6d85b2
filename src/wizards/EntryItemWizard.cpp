/*
 * Runs a wizard that makes one measure item of an entry, either from a detail page or from a
 * shorter summary page. The mode page comes first, and its detail button decides which of the two
 * follows, whether the wizard can finish and which page buildResult reads. Both pages hold their
 * input in their own widgets and share nothing but the entry; the unchosen page's values are
 * ignored. The detail page also follows the registry's catalogue topic and refills its kind combo
 * on a change. Weights leave the pages in grams, and lengths pass through a converter to their
 * stored form.
 */
#include "wizards/EntryItemWizard.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "editors/LinkedValuesEditListener.h"
#include "model/AppConstants.h"
#include "model/EntryMeasureItem.h"
#include "model/EntryRecord.h"
#include "model/FlaggedLookupF.h"
#include "model/PositionedLinkRecord.h"
#include "platform/base/JavaText.h"
#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/ViewerFilter.h"
#include "wizards/DateTimeHelper.h"
#include "wizards/DecimalVerifyListener.h"
#include "wizards/DigitVerifyListener.h"
#include "wizards/LengthUnitConverter.h"
#include "wizards/WeightFieldRow.h"
#include "workbench/ComboClearKeyListener.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &log()
{
    // Created on first use and kept for the life of the program, so returning a reference to it is
    // sound.
    static const auto logger = platform::logger("quillmere.EntryItemWizard");
    return logger;
}

bool preferenceMetric(const std::optional<QString> &text)
{
    // An unset preference counts as not metric, as does any text other than UNIT_DEFAULT.
    return text && *text == QLatin1String(AppActivator::UNIT_DEFAULT);
}

// Keeps the catalogue values that are shown.
class ShownCatalogueFilter : public platform::ViewerFilter
{
public:
    bool select(const platform::StructuredViewer *, const platform::ObjectPtr &,
        const platform::ObjectPtr &element) const override
    {
        // An element of another type casts to null and is dropped, and a value whose flag is unset
        // is treated as not shown.
        const auto value = std::dynamic_pointer_cast<FlaggedLookupF>(element);
        return value && value->getFirstFlag().value_or(false);
    }
};

QLabel *caption(QGridLayout *grid, int row, const QString &text)
{
    // The grid must already be installed on its widget, because parentWidget() supplies the
    // label's parent. The callers construct the grid with the container for this reason.
    auto *label = new QLabel(text + QLatin1Char(':'), grid->parentWidget());
    grid->addWidget(label, row, 0);
    return label;
}

platform::ObjectPtr membersOf(const std::shared_ptr<EntryRecord> &entry)
{
    // Without an entry a null list is passed on, so callers need no check of their own.
    return platform::ListInput::of(entry ? entry->getLinkRecords() : nullptr);
}

} // namespace

// ---------------------------------------------------------------- detail page

EntryItemDetailPage::EntryItemDetailPage(std::shared_ptr<EntryRecord> entry)
    : RecordWizardPage(
          childWizardTitle(AppConstants::KIND_MEASURE_ITEM), AppConstants::DESCRIPTION_MEASURE_ITEM)
    , m_entry(std::move(entry))
    , m_lengths(std::make_unique<LengthUnitConverter>(
          preferenceMetric(AppActivator::getDefault()->getSecondPreferenceText())))
{
    // Works out the date that dateSelected will put in place of the user's first pick. The day
    // comes from the entry's first date, the hour and minute from its second: a first date at
    // 00:00 and a second at 14:30 give 14:30 on the first date's day. Without a second date the
    // first is used as it is; without a first date there is no default.
    if (m_entry && m_entry->getFirstDate()) {
        m_defaultDateTime = m_entry->getSecondDate()
            ? DateTimeHelper::combineDateAndTime(*m_entry->getFirstDate(), *m_entry->getSecondDate())
            : *m_entry->getFirstDate();
    }
    // The topic may fire before createControl has run, which catalogueChanged handles by testing
    // for the viewer.
    follow(RecordRegistry::TOPIC_FLAGGED_LOOKUP_F, [this] { catalogueChanged(); });
    // Starts incomplete, since a kind and a weight are required and neither can be entered yet.
    setPageComplete(false);
}

// Defined where LengthUnitConverter is a complete type, which the unique_ptr member needs in order
// to delete it.
EntryItemDetailPage::~EntryItemDetailPage() = default;

platform::ObjectPtr EntryItemDetailPage::catalogueInput() const
{
    return inputOf(registry().getFlaggedLookupFList());
}

void EntryItemDetailPage::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setVerticalSpacing(10);
    setControl(container);
    // Weights follow the first preference, lengths the second one read in the constructor, so the
    // two can use different unit systems on the same page.
    const bool metric = preferenceMetric(AppActivator::getDefault()->getFirstPreferenceText());

    caption(grid, 0, tr("Kind"));
    m_kindViewer = addCombo(grid, 0, 1, 6, QStringLiteral("kindCombo"), true);
    // Installed before the input is set, so that the first listing is already filtered.
    m_kindViewer->addFilter(std::make_shared<ShownCatalogueFilter>());
    m_kindViewer->setInput(catalogueInput());
    connect(m_kindViewer, &platform::StructuredViewer::selectionChanged, this,
        &EntryItemDetailPage::updatePageComplete);
    QPushButton *catalogue = addListButton(
        grid, 0, 7, AppConstants::BUTTON_LIST, QStringLiteral("catalogueButton"));
    catalogue->setToolTip(tr("Edit the catalogue values"));
    // The listener is built and called at once on the page's window. The click handler does not
    // refill the combo itself; that is left to catalogueChanged.
    connect(catalogue, &QPushButton::clicked, this,
        [container] { LinkedValuesEditListener(container->window())(); });

    caption(grid, 1, tr("Weight"));
    m_weight = new WeightFieldRow(
        metric, grid, 1, 1, metric ? 4 : 2, QStringLiteral("detailWeightField"));
    connect(m_weight, &WeightFieldRow::changed, this, &EntryItemDetailPage::updatePageComplete);

    caption(grid, 2, tr("Date"));
    m_dateTimeField = new platform::DateTimeField(platform::DateTimeField::Kind::DateTime, container);
    m_dateTimeField->setObjectName(QStringLiteral("dateTimeField"));
    const AppActivator *activator = AppActivator::getDefault();
    // The date part is the user's pattern, or the default when none is set; the time suffix is
    // appended in both cases, as the field holds a date and a time.
    m_dateTimeField->setPattern(activator->getDatePattern().value_or(
                                    QString::fromLatin1(AppActivator::DATE_PATTERN_DEFAULT))
        + QLatin1String(AppActivator::TIME_SUFFIX));
    m_dateTimeField->setNullText(AppConstants::translated(AppConstants::EMPTY_DATE));
    m_dateTimeField->setMinimumWidth(175);
    grid->addWidget(m_dateTimeField, 2, 1, 1, 7, Qt::AlignLeft);
    connect(m_dateTimeField, &platform::DateTimeField::selectionChanged, this,
        &EntryItemDetailPage::dateSelected);

    // One validator serves both length fields, as it holds no state; the page owns it.
    auto *decimals = new DecimalVerifyListener(this);
    const QString unit = m_lengths->isMetric() ? tr("cm") : tr("in");
    const QString lengthCaptions[2] = { tr("Length"), tr("Width") };
    // Pointers to the members themselves, so the loop can build both fields and still store each
    // in its own member. The arrays must keep the same order: index 0 is the length in row 3,
    // index 1 the width in row 4.
    QPointer<QLineEdit> *lengthFields[2] = { &m_firstLengthField, &m_secondLengthField };
    for (int i = 0; i < 2; ++i) {
        caption(grid, 3 + i, lengthCaptions[i]);
        auto *field = new QLineEdit(container);
        field->setObjectName(i == 0 ? QStringLiteral("firstLengthField")
                                    : QStringLiteral("secondLengthField"));
        field->setMaxLength(6);
        field->setFixedWidth(48);
        field->setValidator(decimals);
        grid->addWidget(field, 3 + i, 1);
        grid->addWidget(new QLabel(unit, container), 3 + i, 2);
        *lengthFields[i] = field;
    }

    caption(grid, 5, tr("Note"));
    m_noteField = new QLineEdit(container);
    m_noteField->setObjectName(QStringLiteral("noteField"));
    m_noteField->setMaxLength(40);
    grid->addWidget(m_noteField, 5, 1, 1, 7);

    caption(grid, 6, tr("Member"));
    m_memberViewer = addCombo(grid, 6, 1, 7, QStringLiteral("detailMemberCombo"), false);
    // The member is optional: updatePageComplete does not look at it.
    m_memberViewer->setInput(membersOf(m_entry));
    activator->getComboClearKeyListener().attach(m_memberViewer->getCombo());
    grid->setColumnStretch(6, 1);
    grid->setRowStretch(7, 1);
    updatePageComplete();
}

void EntryItemDetailPage::updatePageComplete()
{
    // The kind combo is connected before the weight row is created, so a call may come while only
    // one of them exists; the state is then left alone.
    if (!m_kindViewer || !m_weight)
        return;
    // Asks only that some weight text is present, whereas the summary page requires more than zero
    // grams.
    setPageComplete(m_kindViewer->getCombo()->currentIndex() >= 0 && m_weight->hasText());
}

void EntryItemDetailPage::dateSelected()
{
    // While the field counts as untouched, the first date picked is replaced by the entry's
    // default, day and time included. The flag is then cleared, so later picks stand as the user
    // makes them.
    if (m_dateUntouched && !m_dateTimeField->isEmpty()) {
        // Without an entry date the user's own pick stays.
        if (m_defaultDateTime)
            m_dateTimeField->setSelection(m_defaultDateTime);
        m_dateUntouched = false;
    } else if (!m_dateUntouched && m_dateTimeField->isEmpty()) {
        // Emptying the field arms the default again, so the next pick is replaced like the first.
        m_dateUntouched = true;
    }
}

void EntryItemDetailPage::catalogueChanged()
{
    if (!m_kindViewer)
        return;
    // Saved before the refill, because setInput replaces the elements the selection was made from.
    const platform::ElementList selection = m_kindViewer->getSelectedElements();
    try {
        m_kindViewer->setInput(catalogueInput());
        if (!selection.empty())
            m_kindViewer->setSelection(selection, true);
    } catch (const std::exception &error) {
        LOG4CXX_ERROR(log(), "Listing the changed catalogue failed: " << error.what());
        // Falls back to the first index when the refill or the restoring of the selection throws;
        // the error is logged and goes no further.
        m_kindViewer->getCombo()->setCurrentIndex(0);
    }
    // Runs after a failure too, so that completeness matches what the combo now shows.
    updatePageComplete();
}

std::optional<QDateTime> EntryItemDetailPage::getDateTime() const
{
    return m_dateTimeField ? m_dateTimeField->getSelection() : std::nullopt;
}

std::optional<QString> EntryItemDetailPage::getNote() const
{
    return optionalText(m_noteField);
}

std::shared_ptr<FlaggedLookupF> EntryItemDetailPage::getKind() const
{
    return selected<FlaggedLookupF>(m_kindViewer);
}

std::optional<float> EntryItemDetailPage::getFirstLength() const
{
    // The text goes through the converter chosen in the constructor, so the result is in stored
    // form and not necessarily in the unit shown beside the field. Before createControl there is
    // no field and no value.
    return m_firstLengthField ? m_lengths->storedValue(m_firstLengthField->text()) : std::nullopt;
}

std::optional<float> EntryItemDetailPage::getSecondLength() const
{
    return m_secondLengthField ? m_lengths->storedValue(m_secondLengthField->text()) : std::nullopt;
}

std::shared_ptr<PositionedLinkRecord> EntryItemDetailPage::getMember() const
{
    return selected<PositionedLinkRecord>(m_memberViewer);
}

double EntryItemDetailPage::getWeightGrams() const
{
    // A page that was never built reports 0.0, the same as having no weight.
    return m_weight ? m_weight->getGrams() : 0.0;
}

// --------------------------------------------------------------- summary page

EntryItemSummaryPage::EntryItemSummaryPage(std::shared_ptr<EntryRecord> entry)
    : RecordWizardPage(
          childWizardTitle(AppConstants::KIND_MEASURE_ITEM), AppConstants::DESCRIPTION_MEASURE_ITEM)
    , m_entry(std::move(entry))
{
    setPageComplete(false);
}

void EntryItemSummaryPage::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setVerticalSpacing(10);
    setControl(container);
    const bool metric = preferenceMetric(AppActivator::getDefault()->getFirstPreferenceText());

    caption(grid, 0, tr("Weight"));
    m_weight = new WeightFieldRow(
        metric, grid, 0, 1, metric ? 3 : 1, QStringLiteral("summaryWeightField"));
    connect(m_weight, &WeightFieldRow::changed, this, &EntryItemSummaryPage::updatePageComplete);

    caption(grid, 1, tr("Count"));
    m_countField = new QLineEdit(container);
    m_countField->setObjectName(QStringLiteral("countField"));
    m_countField->setMaxLength(5);
    m_countField->setFixedWidth(56);
    // Only the digits 0 to 9 get in, so no sign can be entered; together with the limit of 5
    // characters the largest count is 99999, well within an int.
    m_countField->setValidator(new DigitVerifyListener(m_countField));
    grid->addWidget(m_countField, 1, 1, 1, 7, Qt::AlignLeft);

    caption(grid, 2, tr("Member"));
    m_memberViewer = addCombo(grid, 2, 1, 7, QStringLiteral("summaryMemberCombo"), false);
    m_memberViewer->setInput(membersOf(m_entry));
    AppActivator::getDefault()->getComboClearKeyListener().attach(m_memberViewer->getCombo());
    grid->setColumnStretch(7, 1);
    grid->setRowStretch(3, 1);
    updatePageComplete();
}

void EntryItemSummaryPage::updatePageComplete()
{
    // Only the weight decides: count and member may stay empty.
    if (m_weight)
        setPageComplete(m_weight->getGrams() > 0.0);
}

std::optional<int32_t> EntryItemSummaryPage::getCount() const
{
    if (!m_countField)
        return std::nullopt;
    // An empty field fails to convert and gives no value, which keeps "no count" apart from a
    // typed 0; "007" gives 7.
    bool ok = false;
    const int count = platform::JavaText::trim(m_countField->text()).toInt(&ok);
    return ok ? std::optional<int32_t>(count) : std::nullopt;
}

std::shared_ptr<PositionedLinkRecord> EntryItemSummaryPage::getMember() const
{
    return selected<PositionedLinkRecord>(m_memberViewer);
}

double EntryItemSummaryPage::getWeightGrams() const
{
    return m_weight ? m_weight->getGrams() : 0.0;
}

// ------------------------------------------------------------------ mode page

EntryItemModePage::EntryItemModePage(
    EntryItemDetailPage *detailPage, EntryItemSummaryPage *summaryPage)
    : RecordWizardPage(
          childWizardTitle(AppConstants::KIND_MEASURE_ITEM), AppConstants::DESCRIPTION_MEASURE_ITEM)
    , m_detailPage(detailPage)
    , m_summaryPage(summaryPage)
{ }

void EntryItemModePage::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(10);
    setControl(container);
    m_detailChoice = new QRadioButton(tr("&One item in detail: kind, weight, date, lengths, note"),
        container);
    m_detailChoice->setObjectName(QStringLiteral("detailChoice"));
    m_summaryChoice = new QRadioButton(tr("&A summary of several items: weight and count"),
        container);
    m_summaryChoice->setObjectName(QStringLiteral("summaryChoice"));
    layout->addWidget(m_detailChoice);
    layout->addWidget(m_summaryChoice);
    layout->addStretch(1);
    // The choice decides the next page, so the buttons follow it.
    for (QRadioButton *choice : { m_detailChoice.data(), m_summaryChoice.data() })
        connect(choice, &QRadioButton::toggled, this, [this] { setPageComplete(true); });
    // Complete from the start, since one of the two ways is always in effect: with no button
    // checked, isDetailChosen is false and the summary is next.
    setPageComplete(true);
}

platform::WizardPage *EntryItemModePage::getNextPage() const
{
    // Overrides the order in which the pages were added, so the detail page does not lead the user
    // past the summary choice.
    if (isDetailChosen())
        return m_detailPage;
    return m_summaryPage;
}

bool EntryItemModePage::isDetailChosen() const
{
    return m_detailChoice && m_detailChoice->isChecked();
}

// --------------------------------------------------------------------- wizard

EntryItemWizard::EntryItemWizard(std::shared_ptr<EntryRecord> entry)
    : ChildRecordWizard(std::move(entry), AppConstants::CHILD_WIZARD_TITLE,
          AppConstants::KIND_MEASURE_ITEM)
{ }

void EntryItemWizard::addPages()
{
    // The two content pages are created first because the mode page takes pointers to them. They
    // are added after it, so that the choice comes before the input.
    m_detailPage = new EntryItemDetailPage(getParent());
    m_summaryPage = new EntryItemSummaryPage(getParent());
    m_modePage = new EntryItemModePage(m_detailPage, m_summaryPage);
    addPage(m_modePage);
    addPage(m_detailPage);
    addPage(m_summaryPage);
}

bool EntryItemWizard::canFinish() const
{
    // Before addPages there are no pages to ask.
    if (!m_modePage)
        return false;
    // Asks only the page of the chosen way, so an incomplete page on the other way does not block
    // finishing.
    return m_modePage->isDetailChosen() ? m_detailPage->isPageComplete()
                                        : m_summaryPage->isPageComplete();
}

std::shared_ptr<EntryMeasureItem> EntryItemWizard::buildResult()
{
    // A null result makes performFinish return false, which keeps the dialog open.
    if (!canFinish())
        return nullptr;
    auto result = std::make_shared<EntryMeasureItem>();
    // Only the parent's id goes into the item; the parent itself is not changed here.
    result->setParentId(getParent() ? getParent()->getId() : std::nullopt);
    if (m_modePage->isDetailChosen()) {
        result->setDate(m_detailPage->getDateTime());
        result->setSecondLink(m_detailPage->getKind());
        result->setFirstMeasure(m_detailPage->getWeightGrams());
        result->setSecondMeasure(m_detailPage->getFirstLength());
        result->setThirdMeasure(m_detailPage->getSecondLength());
        result->setText(m_detailPage->getNote());
        result->setFirstLink(m_detailPage->getMember());
    } else {
        // A summary sets just weight, count and member; date, kind, lengths and note keep the
        // values of a new item, even if the detail page was filled in before the user switched.
        result->setFirstMeasure(m_summaryPage->getWeightGrams());
        result->setNumber(m_summaryPage->getCount());
        result->setFirstLink(m_summaryPage->getMember());
    }
    return result;
}

} // namespace quillmere
