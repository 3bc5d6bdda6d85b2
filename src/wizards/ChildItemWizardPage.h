#pragma once

#include "platform/ui/viewers/ElementList.h"
#include "wizards/RecordWizardPage.h"

#include <QLineEdit>
#include <QPointer>

#include <optional>


namespace quillmere {

// The page of the composite record editor's child wizards: a choice from a
// list (when the wizard gives one), a name (when asked for) and a note. It is
// complete with a choice made and a name that is not blank.
class ChildItemWizardPage : public RecordWizardPage
{
    Q_OBJECT

public:
    static constexpr int NAME_LIMIT = 50;
    static constexpr int NOTE_LIMIT = 200;

    struct Fields
    {
        // The label of the choice; null for a page without one.
        const char *choiceLabel = nullptr;
        platform::ElementList choices;
        bool withName = true;
    };

    ChildItemWizardPage(const char *kindName, const char *description, Fields fields);

    void createControl(QWidget *parent) override;

    QString getNameText() const { return trimmed(m_nameText); }
    std::optional<QString> getNoteText() const { return optionalText(m_noteText); }
    platform::ObjectPtr getChoice() const;

private:
    void updatePageComplete();

    Fields m_fields;
    QPointer<QLineEdit> m_nameText;
    QPointer<QLineEdit> m_noteText;
    platform::ComboViewer *m_choiceViewer = nullptr;
};

} // namespace quillmere
