#pragma once

#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/viewers/ComboViewer.h"
#include <QLineEdit>
#include <QRadioButton>

#include "wizards/ChildRecordWizard.h"
#include "wizards/RecordWizardPage.h"

#include <QChar>
#include <QDateTime>
#include <QPointer>

#include <memory>
#include <optional>


namespace quillmere {

class EntryCodedSpanItem;
class EntryRecord;
class SimpleLookupB;

// The page of a timed item: a text, a start and an end date and time, its
// size (three choices, stored as the letters T, N and M) and the span value
// it refers to, which it needs.
class TimedItemWizardPage : public RecordWizardPage
{
    Q_OBJECT

public:
    TimedItemWizardPage();

    void createControl(QWidget *parent) override;

    std::optional<QString> getText() const { return optionalText(m_textField); }
    std::optional<QDateTime> getFirstDate() const;
    std::optional<QDateTime> getSecondDate() const;
    // T, N or M for the first, second or third size; nothing without a choice.
    std::optional<QChar> getCode() const;
    std::shared_ptr<SimpleLookupB> getLinkedRecord() const;

    platform::ComboViewer *getLinkedViewer() const { return m_linkedViewer; }
    QRadioButton *getSizeChoice(int index) const;

private:
    void updatePageComplete();
    void valuesChanged();

    QPointer<QLineEdit> m_textField;
    QPointer<platform::DateTimeField> m_firstDate;
    QPointer<platform::DateTimeField> m_secondDate;
    QPointer<QRadioButton> m_sizes[3];
    QPointer<platform::ComboViewer> m_linkedViewer;
};

// Makes one timed item of an entry; stores nothing.
class TimedItemWizard : public ChildRecordWizard<EntryRecord, EntryCodedSpanItem>
{
public:
    explicit TimedItemWizard(std::shared_ptr<EntryRecord> entry);

    void addPages() override;
    TimedItemWizardPage *getPage() const { return m_page; }

protected:
    std::shared_ptr<EntryCodedSpanItem> buildResult() override;

private:
    TimedItemWizardPage *m_page = nullptr;
};

} // namespace quillmere
