/*
 * Lays out the form and edits the list of entries behind its table. The vector in m_items is the
 * shared state: the table's input is made from it, and NewRecordWizardE reads it through
 * getItems(). Adding, removing and moving take the same path: change the vector, renumber(),
 * refresh the viewer, settle the selection, then updateButtons(). Only the name decides whether
 * the page is complete, so a list without entries can be finished.
 */
#include "wizards/NewRecordPageE.h"

#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/ItemListEntryA.h"
#include "model/TextProfileRecord.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ITableLabelProvider.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/viewers/TableViewerColumn.h"
#include "platform/ui/wizards/PageCompleteListener.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace quillmere {

namespace {

// The values index m_buttons, so their order must match the labels given to createButtonBox() and
// the names in buttonNames. The std::nullopt between Remove and Up has no value here, and the loop
// over the names needs the values to run on without gaps.
enum Button { ADD, REMOVE, UP, DOWN };

// The entries' columns: position, the profile's name, its text and its id.
class EntryLabelProvider : public platform::ITableLabelProvider
{
public:
    // The column numbers follow the order of the titles in createControl(). An element of another
    // type, an entry without a profile or an unset value gives an empty cell.
    QString getColumnText(const platform::ObjectPtr &element, int column) const override
    {
        const auto entry = std::dynamic_pointer_cast<ItemListEntryA>(element);
        if (!entry)
            return {};
        const auto &profile = entry->getLinkedRecord();
        switch (column) {
        case 0:
            return entry->getPosition() ? QString::number(*entry->getPosition()) : QString();
        case 1:
            return profile ? profile->getName().value_or(QString()) : QString();
        case 2:
            return profile ? profile->getSecondText().value_or(QString()) : QString();
        case 3:
            return profile && profile->getId() ? QString::number(*profile->getId()) : QString();
        default:
            return {};
        }
    }
    QIcon getColumnImage(const platform::ObjectPtr &, int) const override { return {}; }
};

} // namespace

// The vector is made once here and afterwards changed only in place, so getItems() and the table
// keep to the same list. The topic is followed before the controls exist, which is why
// profilesChanged() tests for its combo.
NewRecordPageE::NewRecordPageE()
    : RecordWizardPage(AppConstants::KIND_RECORD_E, AppConstants::DESCRIPTION_RECORD_E)
    , m_items(std::make_shared<std::vector<std::shared_ptr<ItemListEntryA>>>())
{
    m_items->reserve(10);
    follow(RecordRegistry::TOPIC_TEXT_PROFILE_RECORD, [this] { profilesChanged(); });
}

void NewRecordPageE::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setColumnStretch(1, 1);
    setControl(container);

    addLabel(grid, 0, 0, AppConstants::LABEL_NAME);
    m_nameText = addText(grid, 0, 1, 2, NAME_LIMIT, QStringLiteral("nameText"));
    (new platform::PageCompleteListener([this] { updatePageComplete(); }, this))
        ->watch(m_nameText, &QLineEdit::textChanged);

    addLabel(grid, 1, 0, AppConstants::LABEL_ENTRIES)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_viewer = new platform::TableViewer(container);
    m_viewer->getTable()->setObjectName(QStringLiteral("itemsTable"));
    m_viewer->setHeaderVisible(true);
    for (const char *title : { AppConstants::LABEL_POSITION, AppConstants::LABEL_NAME,
             AppConstants::LABEL_SECOND_TEXT, AppConstants::LABEL_ID })
        (new platform::TableViewerColumn(m_viewer))->setText(AppConstants::translated(title));
    // The texts share the width; the position and the id take what they need.
    QHeaderView *header = m_viewer->getTable()->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    // With a stretched last section the header would override the ResizeToContents mode of the id
    // column.
    header->setStretchLastSection(false);
    m_viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    m_viewer->setLabelProvider(std::make_shared<EntryLabelProvider>());
    // Set only once: later edits just call refresh(), which relies on the input staying tied to
    // m_items.
    m_viewer->setInput(platform::ListInput::of(m_items));
    connect(m_viewer, &platform::StructuredViewer::selectionChanged, this,
        &NewRecordPageE::updateButtons);
    grid->addWidget(m_viewer->getControl(), 1, 1);

    QWidget *buttonBox = platform::FormControlHelper::createButtonBox(container,
        { AppConstants::translated(AppConstants::BUTTON_ADD),
            AppConstants::translated(AppConstants::BUTTON_REMOVE), std::nullopt,
            AppConstants::translated(AppConstants::BUTTON_UP),
            AppConstants::translated(AppConstants::BUTTON_DOWN) },
        m_buttons, true);
    grid->addWidget(buttonBox, 1, 2, Qt::AlignTop);
    const char *buttonNames[] = { "addButton", "removeButton", "upButton", "downButton" };
    for (int i = ADD; i <= DOWN; ++i)
        m_buttons[i]->setObjectName(QString::fromLatin1(buttonNames[i]));
    connect(m_buttons[ADD], &QPushButton::clicked, this, &NewRecordPageE::addItem);
    connect(m_buttons[REMOVE], &QPushButton::clicked, this, &NewRecordPageE::removeItem);
    connect(m_buttons[UP], &QPushButton::clicked, this, [this] { moveItem(-1); });
    connect(m_buttons[DOWN], &QPushButton::clicked, this, [this] { moveItem(1); });

    addLabel(grid, 2, 0, AppConstants::KIND_RECORD_D);
    m_profileViewer = addCombo(grid, 2, 1, 1, QStringLiteral("profileCombo"), true);
    m_profileViewer->setInput(inputOf(registry().getTextProfileRecordList()));
    // Chosen before the signal is connected, so the updateButtons() call below is what brings the
    // Add button in line with it.
    selectFirst(*m_profileViewer);
    connect(m_profileViewer, &platform::StructuredViewer::selectionChanged, this,
        &NewRecordPageE::updateButtons);

    updateButtons();
    updatePageComplete();
}

// A profile may be added more than once, as each click makes an entry of its own. With two entries
// present, the new one gets position 3 and row 2 is selected, since rows count from 0 and
// positions from 1.
void NewRecordPageE::addItem()
{
    const auto profile = selected<TextProfileRecord>(m_profileViewer);
    if (!profile)
        return;
    auto entry = std::make_shared<ItemListEntryA>();
    entry->setLinkedRecord(profile);
    m_items->push_back(entry);
    renumber();
    m_viewer->refresh();
    selectRow(static_cast<int>(m_items->size()) - 1);
}

// Removing row 1 of three leaves the positions 1 and 3, which renumber() turns into 1 and 2.
// Nothing is selected afterwards, so a second click cannot remove the entry that moved up.
void NewRecordPageE::removeItem()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    m_items->erase(m_items->begin() + row);
    renumber();
    m_viewer->refresh();
    // An entry equal to the removed one must not take over its selection.
    m_viewer->getTable()->clearSelection();
    updateButtons();
}

// The step is -1 for up and 1 for down. The test for a negative row is needed beside the bounds of
// the target: without a selection, row -1 and step 1 give target 0, which would pass. The
// selection follows the moved entry, so repeated clicks carry it on.
void NewRecordPageE::moveItem(int step)
{
    const int row = selectedRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= static_cast<int>(m_items->size()))
        return;
    std::swap((*m_items)[row], (*m_items)[target]);
    renumber();
    m_viewer->refresh();
    selectRow(target);
}

// NewRecordWizardE copies these positions into the stored entries, so this must run after a change
// of order or count.
void NewRecordPageE::renumber()
{
    int position = 1;
    for (const auto &entry : *m_items)
        entry->setPosition(position++);
}

// Rows, not elements: two new entries of the same profile are equal, and
// selecting by element would always find the first of them.
int NewRecordPageE::selectedRow() const
{
    return m_viewer->getSelectionIndex();
}

// Callers refresh the viewer first, because the row must exist in the table's model; a just added
// entry would not be found there otherwise.
void NewRecordPageE::selectRow(int row)
{
    QTableView *table = m_viewer->getTable();
    table->selectRow(row);
    table->scrollTo(table->model()->index(row, 0));
    updateButtons();
}

// The selection signal is connected before the buttons are made, so a call may come while
// m_buttons is still empty. In a table of three, row 2 enables Up but not Down, as 2 + 1 is not
// below 3.
void NewRecordPageE::updateButtons()
{
    if (m_buttons.size() <= DOWN)
        return;
    const int row = selectedRow();
    m_buttons[ADD]->setEnabled(hasSelection(m_profileViewer));
    m_buttons[REMOVE]->setEnabled(row >= 0);
    m_buttons[UP]->setEnabled(row > 0);
    m_buttons[DOWN]->setEnabled(row >= 0 && row + 1 < static_cast<int>(m_items->size()));
}

void NewRecordPageE::updatePageComplete()
{
    if (!m_nameText)
        return;
    setPageComplete(platform::PageCompleteListener::holds(
        platform::PageCompleteListener::Condition::TrimmedTextPresent, m_nameText->text()));
}

// The new input replaces the combo's elements, so the choice is read first and put back
// afterwards. Entries already in the table keep the profile they link to. Add is enabled again
// only if a profile is selected after the change.
void NewRecordPageE::profilesChanged()
{
    if (!m_profileViewer)
        return;
    const platform::ElementList selection = m_profileViewer->getSelectedElements();
    m_profileViewer->setInput(inputOf(registry().getTextProfileRecordList()));
    m_profileViewer->setSelection(selection, false);
    updateButtons();
}

} // namespace quillmere
