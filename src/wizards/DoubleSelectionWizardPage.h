#pragma once

#include "wizards/RecordWizardPage.h"

#include <memory>
#include <vector>

class QSpinBox;

namespace quillmere {

class TextDetailsRecord;
class TextProfileRecord;

// Picks a text profile: first its column set, then one of that set's
// profiles, less those the caller leaves out (matched by id); and, when the
// caller asks for it, a count from 1 to 100. The first set and its first
// profile start chosen. Complete with a profile chosen.
class DoubleSelectionWizardPage : public RecordWizardPage
{
    Q_OBJECT

public:
    static constexpr int COUNT_MINIMUM = 1;
    static constexpr int COUNT_MAXIMUM = 100;

    DoubleSelectionWizardPage(const QString &title, bool countAsked,
        std::vector<std::shared_ptr<TextProfileRecord>> leftOut);

    void createControl(QWidget *parent) override;
    platform::WizardPage *getNextPage() const override { return nullptr; }

    std::shared_ptr<TextDetailsRecord> getSelectedGroup() const;
    std::shared_ptr<TextProfileRecord> getSelectedRecord() const;
    int getCount() const;

    void updatePageComplete();

private:
    void groupChosen();
    void profilesChanged();

    bool m_countAsked;
    std::vector<std::shared_ptr<TextProfileRecord>> m_leftOut;
    platform::ComboViewer *m_groupViewer = nullptr;
    platform::ComboViewer *m_recordViewer = nullptr;
    QSpinBox *m_countField = nullptr;
};

} // namespace quillmere
