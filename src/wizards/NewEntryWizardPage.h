#pragma once

#include "wizards/RecordWizardPage.h"

#include <QDateTime>

#include <memory>
#include <optional>

class QPushButton;

namespace quillmere {

namespace platform {
class ComboViewer;
class DateTimeField;
} // namespace platform

class CompositeRecord;
class GroupMemberLists;
class LookupGroup;
class LookupGroupMember;

// The page of a new entry: a first date and time, a second date and time,
// and the entry's record chosen through three cascading lists: a group, one
// of its members, and one of the records of that member. Choosing in a list
// fills the next one and selects its first element. The page starts on the
// group and member last remembered in the preferences and follows changes of
// the three lists while it is open, keeping what is chosen. It is complete
// with a first date and a chosen record. The third list's button creates a
// record for the chosen group and member.
class NewEntryWizardPage : public RecordWizardPage
{
    Q_OBJECT

public:
    NewEntryWizardPage();

    void createControl(QWidget *parent) override;

    std::shared_ptr<CompositeRecord> getRecordA() const;
    // The chosen day at local midnight, or nothing.
    std::optional<QDateTime> getFirstDate() const;
    std::optional<QDateTime> getFirstTime() const;
    std::optional<QDateTime> getSecondDate() const;
    std::optional<QDateTime> getSecondTime() const;

    platform::DateTimeField *getFirstDateField() const { return m_firstDate; }
    platform::ComboViewer *getFirstViewer() const { return m_firstViewer; }
    platform::ComboViewer *getSecondViewer() const { return m_secondViewer; }
    platform::ComboViewer *getRecordAViewer() const { return m_recordAViewer; }

private:
    void secondChosen();
    void updatePageComplete();
    void groupsChanged();
    void membersChanged();
    void recordsChanged();
    void newRecordA();
    static std::optional<QDateTime> dayOf(const platform::DateTimeField *field);

    platform::DateTimeField *m_firstDate = nullptr;
    platform::DateTimeField *m_firstTime = nullptr;
    platform::DateTimeField *m_secondDate = nullptr;
    platform::DateTimeField *m_secondTime = nullptr;
    platform::ComboViewer *m_firstViewer = nullptr;
    platform::ComboViewer *m_secondViewer = nullptr;
    platform::ComboViewer *m_recordAViewer = nullptr;
    GroupMemberLists *m_lists = nullptr;
};

} // namespace quillmere
