/*
 * Narrows a candidate list live by what is chosen in two other combos. The filter holds no state
 * of its own: each time the candidate viewer refreshes, it asks the page for the current choices,
 * so a change of either choice must be followed by a refresh. Excluded ids are gathered once in
 * the constructor, before any control exists. Selection and text signals end in
 * updatePageComplete, which alone decides whether the page is complete. The code combo stands
 * apart from this chain and is refilled when the registry announces a change of codes.
 */
#include "wizards/FilteredSelectionWizardPage.h"

#include "core/RecordRegistry.h"
#include "editors/RecordEntryDialog.h"
#include "model/AppConstants.h"
#include "model/CodedFlaggedLookup.h"
#include "model/DetailProfileRecord.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/RecordLink.h"
#include "platform/base/JavaText.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ViewerFilter.h"
#include "wizards/ChildRecordWizard.h"
#include "wizards/DecimalVerifyListener.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <typeindex>

namespace quillmere {

namespace {

// Keeps the profiles of the chosen references that are not excluded. The
// references are matched as the registry's own objects.
class ExcludedItemFilter : public platform::ViewerFilter
{
public:
    explicit ExcludedItemFilter(const FilteredSelectionWizardPage *page)
        : m_page(page)
    { }

    // Links are compared by pointer, so an equal copy of a reference would not match. With no
    // first choice, only profiles without a first link pass. The second link counts only under
    // first id 10: a profile with first id 10 and second link X passes while X is chosen, and with
    // no second choice only profiles lacking a second link remain.
    bool select(const platform::StructuredViewer *, const platform::ObjectPtr &,
        const platform::ObjectPtr &element) const override
    {
        const auto candidate = std::dynamic_pointer_cast<DetailProfileRecord>(element);
        if (!candidate)
            return false;
        const std::shared_ptr<FlaggedLookupC> first = m_page->getFirstChoice();
        if (candidate->getFirstLink() != first)
            return false;
        if (first && first->getId() == FilteredSelectionWizardPage::SECOND_CHOICE_ID
            && candidate->getSecondLink() != m_page->getSecondChoice())
            return false;
        // A profile without an id cannot be in the excluded list, so it is kept.
        const std::optional<int32_t> id = candidate->getId();
        const auto &excluded = m_page->getExcludedIds();
        return !id || std::find(excluded.begin(), excluded.end(), *id) == excluded.end();
    }

private:
    // Not owned. The filter is called through the page's own combo and needs the page alive
    // whenever it runs.
    const FilteredSelectionWizardPage *m_page;
};

} // namespace

FilteredSelectionWizardPage::FilteredSelectionWizardPage(
    const std::shared_ptr<const DetailProfileRecord> &parent)
    : RecordWizardPage(
        childWizardTitle(AppConstants::KIND_PROFILE_ITEM), AppConstants::DESCRIPTION_PROFILE_ITEM)
{
    // Without a parent nothing is excluded. Items lacking a linked record, or whose record has no
    // id, are skipped. For a parent with id 5 holding records 7 and 9 the list becomes 7, 9, 5, so
    // the parent cannot become an item of itself.
    if (parent) {
        if (const auto &items = parent->getFirstItems())
            for (const auto &item : *items)
                if (item && item->getLinkedRecord() && item->getLinkedRecord()->getId())
                    m_excludedIds.push_back(*item->getLinkedRecord()->getId());
        if (parent->getId())
            m_excludedIds.push_back(*parent->getId());
    }
    // Subscribed before createControl has run, which is why codesChanged must cope with a missing
    // viewer.
    follow(RecordRegistry::TOPIC_CODED_FLAGGED_LOOKUP, [this] { codesChanged(); });
}

void FilteredSelectionWizardPage::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(4, 1);
    setControl(container);

    addLabel(grid, 0, 0, AppConstants::LABEL_FIRST_REFERENCE);
    m_firstViewer = addCombo(grid, 0, 1, 5, QStringLiteral("firstCombo"), true);
    m_firstViewer->setInput(inputOf(registry().getFlaggedLookupCList()));

    addLabel(grid, 1, 0, AppConstants::LABEL_SECOND_REFERENCE);
    m_secondViewer = addCombo(grid, 1, 1, 5, QStringLiteral("secondCombo"), true);
    m_secondViewer->setInput(inputOf(registry().getFlaggedLookupDList()));

    addLabel(grid, 2, 0, AppConstants::LABEL_PROFILE);
    m_candidateViewer = addCombo(grid, 2, 1, 5, QStringLiteral("candidateCombo"), true);
    // The filter reads the first and second viewers through the page, so both are created before
    // it is attached.
    m_candidateViewer->addFilter(std::make_shared<ExcludedItemFilter>(this));

    addLabel(grid, 3, 0, AppConstants::LABEL_QUANTITY);
    m_quantityField = addText(grid, 3, 1, 1, QUANTITY_LIMIT, QStringLiteral("quantityText"));
    m_quantityField->setValidator(new DecimalVerifyListener(m_quantityField));
    m_quantityField->setFixedWidth(80);
    QLabel *codeLabel = addLabel(grid, 3, 2, AppConstants::LABEL_CODE);
    codeLabel->setIndent(20);
    m_codeViewer = addCombo(grid, 3, 3, 2, QStringLiteral("codeCombo"), true);
    m_codeViewer->getCombo()->setMinimumContentsLength(12);
    m_codeViewer->setInput(inputOf(registry().getCodedFlaggedLookupList()));
    QPushButton *newButton = addListButton(
        grid, 3, 5, AppConstants::BUTTON_NEW_RECORD, QStringLiteral("newCodeButton"));
    connect(newButton, &QPushButton::clicked, this, &FilteredSelectionWizardPage::addCode);
    grid->setRowStretch(4, 1);

    // If no reference has id 10 nothing is preselected, and firstChosen then leaves the second
    // combo disabled.
    const RecordIdMap<FlaggedLookupC> &firsts = registry().getFlaggedLookupCMap();
    if (const auto found = firsts.find(SECOND_CHOICE_ID); found != firsts.end())
        m_firstViewer->setSelection(platform::ElementList { found->second }, true);
    // The preselection above happens before the signal is connected, so its effects are applied by
    // hand here. The call uses the second and candidate viewers, which must already exist.
    firstChosen();
    connect(m_firstViewer, &platform::StructuredViewer::selectionChanged, this,
        &FilteredSelectionWizardPage::firstChosen);
    connect(m_secondViewer, &platform::StructuredViewer::selectionChanged, this, [this] {
        m_candidateViewer->refresh();
        updatePageComplete();
    });
    // Filled only now, when the first choice and the state of the second combo are settled.
    m_candidateViewer->setInput(inputOf(registry().getDetailProfileRecordList()));
    connect(m_candidateViewer, &platform::StructuredViewer::selectionChanged, this,
        &FilteredSelectionWizardPage::updatePageComplete);
    connect(m_quantityField, &QLineEdit::textChanged, this,
        &FilteredSelectionWizardPage::updatePageComplete);
    updatePageComplete();
}

std::shared_ptr<DetailProfileRecord> FilteredSelectionWizardPage::getSelectedCandidate() const
{
    return selected<DetailProfileRecord>(m_candidateViewer);
}

std::optional<float> FilteredSelectionWizardPage::getQuantity() const
{
    if (!m_quantityField)
        return std::nullopt;
    // QString::toFloat reads in the C locale whatever the user's settings: " 2.5 " gives 2.5,
    // while "2,5" and a blank field give nothing.
    const QString text = platform::JavaText::trim(m_quantityField->text());
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok ? std::optional<float>(value) : std::nullopt;
}

std::shared_ptr<CodedFlaggedLookup> FilteredSelectionWizardPage::getSelectedCode() const
{
    return selected<CodedFlaggedLookup>(m_codeViewer);
}

std::shared_ptr<FlaggedLookupC> FilteredSelectionWizardPage::getFirstChoice() const
{
    return selected<FlaggedLookupC>(m_firstViewer);
}

std::shared_ptr<FlaggedLookupD> FilteredSelectionWizardPage::getSecondChoice() const
{
    return selected<FlaggedLookupD>(m_secondViewer);
}

void FilteredSelectionWizardPage::updatePageComplete()
{
    if (!m_candidateViewer || !m_quantityField)
        return;
    // getQuantity returns nothing for blank and for unreadable text alike, so blank is tested
    // separately: "" and "1.5" let the page complete, "-" does not.
    const bool quantityReadable
        = platform::JavaText::trim(m_quantityField->text()).isEmpty() || getQuantity().has_value();
    setPageComplete(hasSelection(m_candidateViewer) && quantityReadable);
}

void FilteredSelectionWizardPage::firstChosen()
{
    const std::shared_ptr<FlaggedLookupC> first = getFirstChoice();
    const bool takesSecond = first && first->getId() == SECOND_CHOICE_ID;
    // The filter would ignore a leftover second choice, but getSecondChoice would still report it,
    // so it is cleared before the combo is disabled.
    if (!takesSecond)
        m_secondViewer->setSelection(platform::ElementList {}, false);
    m_secondViewer->getControl()->setEnabled(takesSecond);
    // The filter looks at the choices only when it runs, so without this the candidates of the
    // previous first choice would stay listed.
    m_candidateViewer->refresh();
    updatePageComplete();
}

void FilteredSelectionWizardPage::codesChanged()
{
    if (!m_codeViewer)
        return;
    // The selection is taken before the input is replaced and put back afterwards, so a code
    // already picked survives a change of the list.
    const platform::ElementList selection = m_codeViewer->getSelectedElements();
    m_codeViewer->setInput(inputOf(registry().getCodedFlaggedLookupList()));
    m_codeViewer->setSelection(selection, false);
}

// The dialog's outcome is not read here and no code is selected. The combo gets its new contents
// through codesChanged, once the registry announces the change.
void FilteredSelectionWizardPage::addCode()
{
    RecordEntryDialog(getControl() ? getControl()->window() : nullptr,
        std::type_index(typeid(CodedFlaggedLookup)))
        .open();
}

} // namespace quillmere
