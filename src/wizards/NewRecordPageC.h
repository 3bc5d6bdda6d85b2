#pragma once

#include "wizards/RecordWizardPage.h"

#include <array>
#include <optional>

class QLineEdit;

namespace quillmere {

// The page of a new column set: a name and, in one group, the captions of its
// twelve columns, the last six in three separated pairs. It is complete with a
// name that is not blank.
class NewRecordPageC : public RecordWizardPage
{
    Q_OBJECT

public:
    static constexpr int NAME_LIMIT = 40;
    static constexpr int TEXT_LIMIT = 30;
    static constexpr int TEXT_COUNT = 12;

    NewRecordPageC();

    void createControl(QWidget *parent) override;

    QString getNameText() const { return trimmed(m_nameText); }
    // Column text 0 to 11, trimmed; nothing when blank.
    std::optional<QString> getText(int index) const { return optionalText(m_texts.at(index)); }
    QLineEdit *getNameField() const { return m_nameText; }

private:
    void updatePageComplete();

    QLineEdit *m_nameText = nullptr;
    std::array<QLineEdit *, TEXT_COUNT> m_texts {};
};

} // namespace quillmere
