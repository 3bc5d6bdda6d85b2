#pragma once

#include "wizards/RecordWizardPage.h"

#include <memory>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace quillmere {

class FlaggedLookupC;
class FlaggedLookupD;
class FlaggedLookupE;

// The page of a new detail profile: a name, three references, four optional
// texts and two flags. The second reference applies only to a first
// reference with id 10: its list is open only then, and only while "use the
// second list" is ticked. It follows changes of the three lists while open and
// is complete with a name that is not blank and a first reference.
class NewRecordPageB : public RecordWizardPage
{
    Q_OBJECT

public:
    static constexpr int NAME_LIMIT = 100;
    static constexpr int TEXT_A_LIMIT = 40;
    static constexpr int TEXT_B_LIMIT = 40;
    static constexpr int TEXT_C_LIMIT = 10;
    static constexpr int TEXT_D_LIMIT = 50;
    // The id of the first reference that takes a second one.
    static constexpr int32_t SECOND_REFERENCE_ID = 10;

    NewRecordPageB();

    void createControl(QWidget *parent) override;

    static bool takesSecondReference(const std::shared_ptr<FlaggedLookupC> &first);

    QString getNameText() const { return trimmed(m_nameText); }
    std::shared_ptr<FlaggedLookupC> getFirstRecord() const;
    std::shared_ptr<FlaggedLookupD> getSecondRecord() const;
    std::shared_ptr<FlaggedLookupE> getThirdRecord() const;
    std::optional<QString> getTextA() const { return optionalText(m_textA); }
    std::optional<QString> getTextB() const { return optionalText(m_textB); }
    std::optional<QString> getTextC() const { return optionalText(m_textC); }
    std::optional<QString> getTextD() const { return optionalText(m_textD); }
    bool getCheckA() const;
    bool getCheckB() const;

private:
    void updateSecondList();
    void updatePageComplete();
    void refresh(platform::ComboViewer *viewer, const platform::ObjectPtr &input);

    QLineEdit *m_nameText = nullptr;
    QCheckBox *m_mainCheck = nullptr;
    platform::ComboViewer *m_firstViewer = nullptr;
    platform::ComboViewer *m_secondViewer = nullptr;
    platform::ComboViewer *m_thirdViewer = nullptr;
    QLineEdit *m_textA = nullptr;
    QLineEdit *m_textB = nullptr;
    QLineEdit *m_textC = nullptr;
    QLineEdit *m_textD = nullptr;
    QCheckBox *m_checkA = nullptr;
    QCheckBox *m_checkB = nullptr;
};

} // namespace quillmere
