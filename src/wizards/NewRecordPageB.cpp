/*
 * Builds the page and keeps its second list in step with the first reference and the check box. A
 * change of either goes to updateSecondList, which opens or closes the second list and then
 * recomputes completeness. Registry changes go through refresh, which reloads one list, puts its
 * selection back and takes the same path. The enabled state of the second list doubles as the
 * record of whether a second reference applies, and getSecondRecord relies on it.
 */
#include "wizards/NewRecordPageB.h"

#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/FlaggedLookupE.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/wizards/PageCompleteListener.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

namespace quillmere {

namespace {

// The box spans columns 1 and 2 and leaves the label column empty. Its parent is the widget the
// grid is laid out on.
QCheckBox *addCheck(QGridLayout *grid, int row, const char *text, const QString &objectName)
{
    auto *check = new QCheckBox(AppConstants::translated(text), grid->parentWidget());
    check->setObjectName(objectName);
    grid->addWidget(check, row, 1, 1, 2);
    return check;
}

} // namespace

NewRecordPageB::NewRecordPageB()
    : RecordWizardPage(AppConstants::KIND_RECORD_B, AppConstants::DESCRIPTION_RECORD_B)
{
    // These handlers can run before createControl has made the viewers; refresh returns early for
    // a viewer that is still null.
    follow(RecordRegistry::TOPIC_FLAGGED_LOOKUP_C,
        [this] { refresh(m_firstViewer, inputOf(registry().getFlaggedLookupCList())); });
    follow(RecordRegistry::TOPIC_FLAGGED_LOOKUP_D,
        [this] { refresh(m_secondViewer, inputOf(registry().getFlaggedLookupDList())); });
    follow(RecordRegistry::TOPIC_FLAGGED_LOOKUP_E,
        [this] { refresh(m_thirdViewer, inputOf(registry().getFlaggedLookupEList())); });
}

void NewRecordPageB::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setColumnStretch(1, 1);
    setControl(container);
    // Each label reads the current row, and the last widget placed in that row advances it. The
    // fields fill rows 0 to 10, so the stretch at the end goes to row 11, below the last check
    // box.
    int row = 0;

    addLabel(grid, row, 0, AppConstants::LABEL_NAME);
    m_nameText = addText(grid, row++, 1, 2, NAME_LIMIT, QStringLiteral("nameText"));
    (new platform::PageCompleteListener([this] { updatePageComplete(); }, this))
        ->watch(m_nameText, &QLineEdit::textChanged);
    m_mainCheck
        = addCheck(grid, row++, AppConstants::LABEL_USE_SECOND_LIST, QStringLiteral("mainCheck"));
    // Ticked before the listener is attached. The other way round, the toggle would run
    // updateSecondList while the viewers are still null.
    m_mainCheck->setChecked(true);
    auto *secondListUpdate
        = new platform::OwnerForwardListener([this] { updateSecondList(); }, this);
    secondListUpdate->watch(m_mainCheck, &QCheckBox::toggled);

    addLabel(grid, row, 0, AppConstants::LABEL_FIRST_REFERENCE);
    m_firstViewer = addCombo(grid, row, 1, 1, QStringLiteral("firstCombo"), true);
    m_firstViewer->setInput(inputOf(registry().getFlaggedLookupCList()));
    secondListUpdate->watch(m_firstViewer, &platform::StructuredViewer::selectionChanged);
    connect(
        addListButton(grid, row++, 2, AppConstants::BUTTON_LIST, QStringLiteral("firstListButton")),
        &QPushButton::clicked, this, [this] { editList(std::type_index(typeid(FlaggedLookupC))); });

    addLabel(grid, row, 0, AppConstants::LABEL_SECOND_REFERENCE);
    m_secondViewer = addCombo(grid, row, 1, 1, QStringLiteral("secondCombo"), true);
    m_secondViewer->setInput(inputOf(registry().getFlaggedLookupDList()));
    // The list starts closed; updateSecondList at the end of this method sets its state from the
    // first reference and the tick.
    m_secondViewer->getControl()->setEnabled(false);
    connect(addListButton(
                grid, row++, 2, AppConstants::BUTTON_LIST, QStringLiteral("secondListButton")),
        &QPushButton::clicked, this, [this] { editList(std::type_index(typeid(FlaggedLookupD))); });

    addLabel(grid, row, 0, AppConstants::LABEL_TEXT_A);
    m_textA = addText(grid, row++, 1, 2, TEXT_A_LIMIT, QStringLiteral("textA"));

    addLabel(grid, row, 0, AppConstants::LABEL_THIRD_REFERENCE);
    m_thirdViewer = addCombo(grid, row, 1, 1, QStringLiteral("thirdCombo"), true);
    m_thirdViewer->setInput(inputOf(registry().getFlaggedLookupEList()));
    connect(
        addListButton(grid, row++, 2, AppConstants::BUTTON_LIST, QStringLiteral("thirdListButton")),
        &QPushButton::clicked, this, [this] { editList(std::type_index(typeid(FlaggedLookupE))); });

    addLabel(grid, row, 0, AppConstants::LABEL_TEXT_C);
    m_textC = addText(grid, row++, 1, 1, TEXT_C_LIMIT, QStringLiteral("textC"));
    m_textC->setMaximumWidth(100);
    addLabel(grid, row, 0, AppConstants::LABEL_TEXT_B);
    m_textB = addText(grid, row++, 1, 2, TEXT_B_LIMIT, QStringLiteral("textB"));
    addLabel(grid, row, 0, AppConstants::LABEL_TEXT_D);
    m_textD = addText(grid, row++, 1, 2, TEXT_D_LIMIT, QStringLiteral("textD"));
    m_checkA = addCheck(grid, row++, AppConstants::LABEL_FLAG_A, QStringLiteral("checkA"));
    m_checkB = addCheck(grid, row++, AppConstants::LABEL_FLAG_B, QStringLiteral("checkB"));
    grid->setRowStretch(row, 1);

    updateSecondList();
}

bool NewRecordPageB::takesSecondReference(const std::shared_ptr<FlaggedLookupC> &first)
{
    // A missing reference, or one without an id, takes no second one. Id 10 gives true, id 11
    // false.
    return first && first->getId() == SECOND_REFERENCE_ID;
}

std::shared_ptr<FlaggedLookupC> NewRecordPageB::getFirstRecord() const
{
    return selected<FlaggedLookupC>(m_firstViewer);
}

std::shared_ptr<FlaggedLookupD> NewRecordPageB::getSecondRecord() const
{
    // A closed list counts as no second reference, whatever its viewer holds.
    return m_secondViewer->getControl()->isEnabled() ? selected<FlaggedLookupD>(m_secondViewer)
                                                     : nullptr;
}

std::shared_ptr<FlaggedLookupE> NewRecordPageB::getThirdRecord() const
{
    return selected<FlaggedLookupE>(m_thirdViewer);
}

bool NewRecordPageB::getCheckA() const
{
    return m_checkA->isChecked();
}

bool NewRecordPageB::getCheckB() const
{
    return m_checkB->isChecked();
}

void NewRecordPageB::updateSecondList()
{
    // Disabling the box leaves its tick alone. With the box ticked, going from a first reference
    // with id 10 to one with id 11 disables the box, clears the second list and closes it; going
    // back to id 10 opens the list again, now with nothing chosen.
    const bool takesSecond = takesSecondReference(getFirstRecord());
    m_mainCheck->setEnabled(takesSecond);
    const bool open = takesSecond && m_mainCheck->isChecked();
    if (!open)
        m_secondViewer->setSelection(platform::ElementList {}, false);
    m_secondViewer->getControl()->setEnabled(open);
    updatePageComplete();
}

void NewRecordPageB::updatePageComplete()
{
    if (!m_nameText)
        return;
    // Only the name and the first reference count. An open second list with nothing chosen does
    // not hold the page back.
    setPageComplete(platform::PageCompleteListener::holds(
        platform::PageCompleteListener::Condition::TrimmedTextAndChoice, m_nameText->text(),
        choiceIndex(m_firstViewer)));
}

void NewRecordPageB::refresh(platform::ComboViewer *viewer, const platform::ObjectPtr &input)
{
    if (!viewer)
        return;
    // The selection is read before the new input is set, so that it can be put back afterwards.
    const platform::ElementList selection = viewer->getSelectedElements();
    viewer->setInput(input);
    viewer->setSelection(selection, false);
    // Needed after a reload of the first list above all: if the chosen reference is gone, the
    // second list has to be cleared and closed, and the page may no longer be complete.
    updateSecondList();
}

} // namespace quillmere
