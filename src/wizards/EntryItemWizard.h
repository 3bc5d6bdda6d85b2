#pragma once

#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "wizards/WeightFieldRow.h"
#include <QLineEdit>
#include <QRadioButton>

#include "wizards/ChildRecordWizard.h"
#include "wizards/RecordWizardPage.h"

#include <QDateTime>
#include <QPointer>

#include <memory>
#include <optional>

class QPushButton;

namespace quillmere {

class EntryMeasureItem;
class EntryRecord;
class FlaggedLookupF;
class LengthUnitConverter;
class PositionedLinkRecord;

// The item in detail: its kind from the shown catalogue values (edited
// beside it), its weight, date and time, two lengths, a note and the member
// it belongs to. Complete with a kind and some weight text, even 0. The first
// date picked in the empty field becomes the entry's own date and time.
class EntryItemDetailPage : public RecordWizardPage
{
    Q_OBJECT

public:
    explicit EntryItemDetailPage(std::shared_ptr<EntryRecord> entry);
    ~EntryItemDetailPage() override;

    void createControl(QWidget *parent) override;
    platform::WizardPage *getNextPage() const override { return nullptr; }

    std::optional<QDateTime> getDateTime() const;
    std::optional<QString> getNote() const;
    std::shared_ptr<FlaggedLookupF> getKind() const;
    std::optional<float> getFirstLength() const;
    std::optional<float> getSecondLength() const;
    std::shared_ptr<PositionedLinkRecord> getMember() const;
    double getWeightGrams() const;

    platform::ComboViewer *getKindViewer() const { return m_kindViewer; }
    platform::ComboViewer *getMemberViewer() const { return m_memberViewer; }
    platform::DateTimeField *getDateTimeField() const { return m_dateTimeField; }
    WeightFieldRow *getWeightFields() const { return m_weight; }

    // The catalogue changed: list it again, keeping the chosen kind.
    void catalogueChanged();

private:
    void updatePageComplete();
    void dateSelected();
    platform::ObjectPtr catalogueInput() const;

    std::shared_ptr<EntryRecord> m_entry;
    std::unique_ptr<LengthUnitConverter> m_lengths;
    std::optional<QDateTime> m_defaultDateTime;
    bool m_dateUntouched = true;
    QPointer<platform::DateTimeField> m_dateTimeField;
    QPointer<platform::ComboViewer> m_kindViewer;
    QPointer<platform::ComboViewer> m_memberViewer;
    QPointer<WeightFieldRow> m_weight;
    QPointer<QLineEdit> m_firstLengthField;
    QPointer<QLineEdit> m_secondLengthField;
    QPointer<QLineEdit> m_noteField;
};

// The item as a summary of several: a weight above 0, a count and the member.
class EntryItemSummaryPage : public RecordWizardPage
{
    Q_OBJECT

public:
    explicit EntryItemSummaryPage(std::shared_ptr<EntryRecord> entry);

    void createControl(QWidget *parent) override;

    std::optional<int32_t> getCount() const;
    std::shared_ptr<PositionedLinkRecord> getMember() const;
    double getWeightGrams() const;

    WeightFieldRow *getWeightFields() const { return m_weight; }
    QLineEdit *getCountField() const { return m_countField; }
    platform::ComboViewer *getMemberViewer() const { return m_memberViewer; }

private:
    void updatePageComplete();

    std::shared_ptr<EntryRecord> m_entry;
    QPointer<WeightFieldRow> m_weight;
    QPointer<QLineEdit> m_countField;
    QPointer<platform::ComboViewer> m_memberViewer;
};

// The first page: the way the item is entered. Next leads to the detail page
// only when its choice is taken, otherwise to the summary page.
class EntryItemModePage : public RecordWizardPage
{
    Q_OBJECT

public:
    EntryItemModePage(EntryItemDetailPage *detailPage, EntryItemSummaryPage *summaryPage);

    void createControl(QWidget *parent) override;
    platform::WizardPage *getNextPage() const override;
    bool isDetailChosen() const;

    QRadioButton *getDetailChoice() const { return m_detailChoice; }
    QRadioButton *getSummaryChoice() const { return m_summaryChoice; }

private:
    QPointer<EntryItemDetailPage> m_detailPage;
    QPointer<EntryItemSummaryPage> m_summaryPage;
    QPointer<QRadioButton> m_detailChoice;
    QPointer<QRadioButton> m_summaryChoice;
};

// Makes one measure item of an entry, in detail or as a summary; stores
// nothing. Finish takes the page of the chosen way only, and only when that
// page is complete.
class EntryItemWizard : public ChildRecordWizard<EntryRecord, EntryMeasureItem>
{
public:
    explicit EntryItemWizard(std::shared_ptr<EntryRecord> entry);

    void addPages() override;
    bool canFinish() const override;

    EntryItemModePage *getModePage() const { return m_modePage; }
    EntryItemDetailPage *getDetailPage() const { return m_detailPage; }
    EntryItemSummaryPage *getSummaryPage() const { return m_summaryPage; }

protected:
    std::shared_ptr<EntryMeasureItem> buildResult() override;

private:
    EntryItemModePage *m_modePage = nullptr;
    EntryItemDetailPage *m_detailPage = nullptr;
    EntryItemSummaryPage *m_summaryPage = nullptr;
};

} // namespace quillmere
