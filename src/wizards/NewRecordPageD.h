#pragma once

#include "wizards/RecordWizardPage.h"

#include <cstdint>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace quillmere {

// The page of a new text profile: a name, a text, the column set it is filed
// under and, while "use the second list" is ticked, the column set whose
// captions its values take. Both lists follow changes of the column sets; the
// button beside each creates a new column set in its own wizard and chooses it
// there. It is complete with a name that is not blank and a chosen column set
// in the first list.
class NewRecordPageD : public RecordWizardPage
{
    Q_OBJECT

public:
    static constexpr int NAME_LIMIT = 50;
    static constexpr int TEXT_A_LIMIT = 40;

    NewRecordPageD();

    void createControl(QWidget *parent) override;

    QString getNameText() const { return trimmed(m_nameText); }
    std::optional<QString> getTextA() const { return optionalText(m_textA); }
    std::optional<int32_t> getFirstId() const;
    std::optional<int32_t> getSecondId() const;

private:
    void updateSecondList();
    void updatePageComplete();
    void columnSetsChanged();
    // Runs the column set wizard and chooses its new column set in the viewer.
    void newColumnSet(platform::ComboViewer *viewer);

    QLineEdit *m_nameText = nullptr;
    QCheckBox *m_mainCheck = nullptr;
    platform::ComboViewer *m_firstViewer = nullptr;
    QLineEdit *m_textA = nullptr;
    platform::ComboViewer *m_secondViewer = nullptr;
};

} // namespace quillmere
