#pragma once

#include "wizards/RecordWizardPage.h"

#include <memory>
#include <optional>
#include <vector>

class QLineEdit;

namespace quillmere {

class CodedFlaggedLookup;
class DetailProfileRecord;
class FlaggedLookupC;
class FlaggedLookupD;

// The page of a new item of a detail profile: two choices narrow the
// profiles (the second one only for the first reference with id 10), a third
// picks the profile, then an optional quantity and an optional code, whose
// list the button beside it extends on the spot. The parent and the profiles
// it already holds are never offered. Complete with a profile chosen and a
// quantity that is empty or reads as a number.
class FilteredSelectionWizardPage : public RecordWizardPage
{
    Q_OBJECT

public:
    static constexpr int QUANTITY_LIMIT = 10;
    // The first reference that is preselected and that takes a second one.
    static constexpr int32_t SECOND_CHOICE_ID = 10;

    explicit FilteredSelectionWizardPage(const std::shared_ptr<const DetailProfileRecord> &parent);

    void createControl(QWidget *parent) override;
    platform::WizardPage *getNextPage() const override { return nullptr; }

    std::shared_ptr<DetailProfileRecord> getSelectedCandidate() const;
    // Nothing for a blank field or one that does not read as a number.
    std::optional<float> getQuantity() const;
    std::shared_ptr<CodedFlaggedLookup> getSelectedCode() const;

    std::shared_ptr<FlaggedLookupC> getFirstChoice() const;
    std::shared_ptr<FlaggedLookupD> getSecondChoice() const;
    // The ids of the profiles that are never offered.
    const std::vector<int32_t> &getExcludedIds() const { return m_excludedIds; }

    void updatePageComplete();

private:
    void firstChosen();
    void codesChanged();
    void addCode();

    platform::ComboViewer *m_firstViewer = nullptr;
    platform::ComboViewer *m_secondViewer = nullptr;
    platform::ComboViewer *m_candidateViewer = nullptr;
    QLineEdit *m_quantityField = nullptr;
    platform::ComboViewer *m_codeViewer = nullptr;
    std::vector<int32_t> m_excludedIds;
};

} // namespace quillmere
