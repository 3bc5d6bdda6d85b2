/*
 * Lays out the name, note, member and group fields and leaves the work between the two lists to
 * one GroupMemberLists object. That object fills the lists from the presets and gives the chosen
 * group and member back through the getters. Registry topics, typed text and choices in either
 * list all end in updatePageComplete, which derives the page's state afresh from the widgets.
 */
#include "wizards/NewRecordPageA.h"

#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/wizards/PageCompleteListener.h"
#include "wizards/GroupMemberLists.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace quillmere {

NewRecordPageA::NewRecordPageA(
    std::optional<int32_t> presetFirstId, std::optional<int32_t> presetSecondId)
    : RecordWizardPage(AppConstants::KIND_RECORD_A, AppConstants::DESCRIPTION_RECORD_A)
    , m_presetFirstId(presetFirstId)
    , m_presetSecondId(presetSecondId)
{
    // The topics are followed from construction on, but m_lists exists only once createControl has
    // run. Until then a change needs no handling, as the lists are filled when they are built.
    follow(RecordRegistry::TOPIC_LOOKUP_GROUP, [this] {
        if (m_lists) {
            m_lists->refreshGroups();
            updatePageComplete();
        }
    });
    follow(RecordRegistry::TOPIC_LOOKUP_GROUP_MEMBER, [this] {
        if (m_lists) {
            m_lists->refreshMembers();
            updatePageComplete();
        }
    });
}

void NewRecordPageA::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setColumnStretch(1, 1);
    setControl(container);
    auto *completion = new platform::PageCompleteListener([this] { updatePageComplete(); }, this);

    addLabel(grid, 0, 0, AppConstants::LABEL_NAME);
    m_nameText = addText(grid, 0, 1, 2, NAME_LIMIT, QStringLiteral("nameText"));
    completion->watch(m_nameText, &QLineEdit::textChanged);
    addLabel(grid, 1, 0, AppConstants::LABEL_NOTE);
    m_noteText = addText(grid, 1, 1, 2, NOTE_LIMIT, QStringLiteral("noteText"));

    addLabel(grid, 2, 0, AppConstants::LABEL_GROUP_MEMBER);
    // The member list stands above the group list although the group decides what it holds.
    m_secondViewer = addCombo(grid, 2, 1, 1, QStringLiteral("secondCombo"), true);
    completion->watch(m_secondViewer, &platform::StructuredViewer::selectionChanged);
    QPushButton *secondButton
        = addListButton(grid, 2, 2, AppConstants::BUTTON_LIST, QStringLiteral("secondListButton"));

    addLabel(grid, 3, 0, AppConstants::LABEL_GROUP);
    m_firstViewer = addCombo(grid, 3, 1, 1, QStringLiteral("firstCombo"), true);
    QPushButton *firstButton
        = addListButton(grid, 3, 2, AppConstants::BUTTON_LIST, QStringLiteral("firstListButton"));
    // Both viewers and both buttons must exist by now. The shell is passed as a function, so it is
    // looked up when asked for and not while the page is still being built.
    m_lists = new GroupMemberLists(
        m_firstViewer, m_secondViewer, firstButton, secondButton, [this] { return shell(); }, this);
    completion->watch(m_lists, &GroupMemberLists::groupChosen);
    // Started after the listeners are attached; the call to updatePageComplete below settles the
    // state whatever the start selected.
    m_lists->start(m_presetFirstId, m_presetSecondId);
    grid->setRowStretch(4, 1);
    updatePageComplete();
}

std::shared_ptr<LookupGroup> NewRecordPageA::getFirstRecord() const
{
    return m_lists ? m_lists->getGroup() : nullptr;
}

std::shared_ptr<LookupGroupMember> NewRecordPageA::getSecondRecord() const
{
    return m_lists ? m_lists->getMember() : nullptr;
}

void NewRecordPageA::updatePageComplete()
{
    if (!m_nameText)
        return;
    // The shared condition covers the name and the member list only, so the group list is tested
    // separately. A name with both lists chosen completes the page; the same name without a group
    // does not.
    setPageComplete(platform::PageCompleteListener::holds(
                        platform::PageCompleteListener::Condition::TrimmedTextAndChoice,
                        m_nameText->text(), choiceIndex(m_secondViewer))
        && hasSelection(m_firstViewer));
}

} // namespace quillmere
