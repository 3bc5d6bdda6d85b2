/*
 * Builds a wizard page whose rows depend on the Fields given to the constructor: the choice and
 * the name are optional, the note is not. createControl lays out the rows and lets one listener
 * call updatePageComplete whenever the choice or the name changes. The getters read the widgets
 * directly, so no entered value is copied into the page.
 */
#include "wizards/ChildItemWizardPage.h"

#include "model/AppConstants.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/wizards/PageCompleteListener.h"

#include <QGridLayout>
#include <QLineEdit>

namespace quillmere {

ChildItemWizardPage::ChildItemWizardPage(
    const char *kindName, const char *description, Fields fields)
    : RecordWizardPage(kindName, description)
    , m_fields(std::move(fields))
{ }

void ChildItemWizardPage::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setColumnStretch(1, 1);
    setControl(container);

    auto *completion = new platform::PageCompleteListener([this] { updatePageComplete(); }, this);
    // Advances only for rows that are built: with a choice and a name the note lands in row 2,
    // with neither in row 0.
    int row = 0;
    if (m_fields.choiceLabel) {
        addLabel(grid, row, 0, m_fields.choiceLabel);
        m_choiceViewer = addCombo(grid, row, 1, 1, QStringLiteral("choiceCombo"), true);
        m_choiceViewer->setInput(platform::ListInput::ofElements(m_fields.choices));
        selectFirst(*m_choiceViewer);
        completion->watch(m_choiceViewer, &platform::StructuredViewer::selectionChanged);
        ++row;
    }
    if (m_fields.withName) {
        addLabel(grid, row, 0, AppConstants::LABEL_NAME);
        m_nameText = addText(grid, row, 1, 1, NAME_LIMIT, QStringLiteral("nameText"));
        completion->watch(m_nameText.data(), &QLineEdit::textChanged);
        ++row;
    }
    addLabel(grid, row, 0, AppConstants::LABEL_NOTE);
    m_noteText = addText(grid, row, 1, 1, NOTE_LIMIT, QStringLiteral("noteText"));
    grid->setRowStretch(row + 1, 1);
    // Sets the first state by hand, since the listener reacts only to later changes.
    updatePageComplete();
}

platform::ObjectPtr ChildItemWizardPage::getChoice() const
{
    return selected<platform::Object>(m_choiceViewer);
}

void ChildItemWizardPage::updatePageComplete()
{
    // A field that was not asked for counts as filled.
    const bool named = !m_fields.withName
        || (m_nameText
            && platform::PageCompleteListener::holds(
                platform::PageCompleteListener::Condition::TrimmedTextPresent,
                m_nameText->text()));
    const bool chosen = !m_fields.choiceLabel || hasSelection(m_choiceViewer);
    setPageComplete(named && chosen);
}

} // namespace quillmere
