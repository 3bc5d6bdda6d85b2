/*
 * Lets the user edit a list of flagged, named items and works out the difference from the list it
 * was given. The constructor fills m_current with copies while m_initial keeps the starting state,
 * and the three getters compare the two lists when asked. Ticks live in each item's first flag:
 * the check boxes write to it, and showTicks copies it back to the viewer. The viewer reads the
 * shared m_current vector, so edits change that vector in place and then refresh the viewer.
 */
#include "editors/LinkedValuesDialog.h"

#include "model/AppConstants.h"
#include "model/FlaggedLookupF.h"
#include "platform/base/JavaText.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/CheckboxTableViewer.h"
#include "platform/ui/viewers/ColumnLabelProvider.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableViewerColumn.h"
#include "platform/ui/viewers/ViewerSorter.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace quillmere {

namespace {

QString nameOf(const platform::ObjectPtr &element)
{
    const auto item = std::dynamic_pointer_cast<FlaggedLookupF>(element);
    return item ? item->getName().value_or(QString()) : QString();
}

// The tick column shows only the check box.
class LinkedValueCheckLabelProvider : public platform::ColumnLabelProvider
{
public:
    QString getText(const platform::ObjectPtr &) const override { return {}; }
};

class LinkedValueNameLabelProvider : public platform::ColumnLabelProvider
{
public:
    QString getText(const platform::ObjectPtr &element) const override { return nameOf(element); }
};

// Orders the rows by name (the first column shows none).
class LinkedValuesSorter : public platform::ViewerSorter
{
public:
    int compare(const platform::StructuredViewer *, const platform::ObjectPtr &e1,
        const platform::ObjectPtr &e2) const override
    {
        // Names are compared through the sorter's collator; a row without a name takes part as an
        // empty text.
        return collator().compare(nameOf(e1), nameOf(e2));
    }
};

// Matches by the item's equals and not by pointer, because the current list starts out as copies
// whose addresses differ from those of the initial items.
template<typename Items>
auto findEqual(const Items &items, const std::shared_ptr<FlaggedLookupF> &item)
{
    return std::find_if(
        items.begin(), items.end(), [&item](const auto &held) { return held->equals(item.get()); });
}

} // namespace

LinkedValuesDialog::LinkedValuesDialog(QWidget *parentShell, std::optional<Items> initial)
    : Dialog(parentShell)
    , m_initial(std::move(initial))
    , m_current(std::make_shared<Items>())
{
    // Copies keep a tick made in the table from reaching the initial item, whose old flag
    // getChangedItems needs for its comparison. Without an initial list the current one starts
    // empty.
    if (m_initial)
        for (const auto &item : *m_initial)
            m_current->push_back(item->copy());
}

LinkedValuesDialog::Items LinkedValuesDialog::getAddedItems() const
{
    Items added;
    added.reserve(10);
    // Without an initial list every current item counts as added. An item that was added and
    // removed again before OK is in neither list, so it is not reported at all.
    for (const auto &item : *m_current)
        if (!m_initial || findEqual(*m_initial, item) == m_initial->end())
            added.push_back(item);
    return added;
}

LinkedValuesDialog::Items LinkedValuesDialog::getRemovedItems() const
{
    Items removed;
    removed.reserve(10);
    if (m_initial)
        for (const auto &item : *m_initial)
            if (findEqual(*m_current, item) == m_current->end())
                removed.push_back(item);
    return removed;
}

LinkedValuesDialog::Items LinkedValuesDialog::getChangedItems() const
{
    Items changed;
    changed.reserve(10);
    if (!m_initial)
        return changed;
    for (const auto &item : *m_current) {
        const auto initial = findEqual(*m_initial, item);
        // Items without an initial counterpart are skipped, so one item is never reported as both
        // added and changed. An absent flag differs from false here: an item that starts with no
        // flag and goes through "untick all" is reported as changed, although its box looked empty
        // before and after.
        if (initial != m_initial->end() && (*initial)->getFirstFlag() != item->getFirstFlag())
            changed.push_back(item);
    }
    return changed;
}

void LinkedValuesDialog::configureShell(QDialog *shell)
{
    Dialog::configureShell(shell);
    shell->setWindowTitle(AppConstants::translated(AppConstants::LINKED_VALUES_TITLE));
}

QWidget *LinkedValuesDialog::createDialogArea(QWidget *parent)
{
    auto *area = new QWidget(parent);
    auto *layout = new QHBoxLayout(area);

    m_viewer = new platform::CheckboxTableViewer(area);
    m_viewer->setHeaderVisible(true);
    m_viewer->setLinesVisible(true);
    QTableView *table = m_viewer->getTable();
    table->setObjectName(QStringLiteral("linkedValuesTable"));
    table->setMinimumSize(480, 300);
    auto *checkColumn = new platform::TableViewerColumn(m_viewer);
    checkColumn->setText(AppConstants::translated(AppConstants::LINKED_VALUES_CHECK_COLUMN));
    checkColumn->setWidth(60);
    checkColumn->setLabelProvider(std::make_shared<LinkedValueCheckLabelProvider>());
    auto *nameColumn = new platform::TableViewerColumn(m_viewer);
    nameColumn->setText(AppConstants::translated(AppConstants::LINKED_VALUES_NAME_COLUMN));
    nameColumn->setWidth(400);
    nameColumn->setLabelProvider(std::make_shared<LinkedValueNameLabelProvider>());
    m_viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    m_viewer->setComparator(std::make_shared<LinkedValuesSorter>());
    layout->addWidget(table, 1);

    // The order of these labels fixes the indexes into m_buttons: 0 adds, 1 removes, 2 ticks all,
    // 3 unticks all. The object names, the connections below and updateRemoveButton rely on it, so
    // a new button in between means changing all of them.
    QWidget *buttons = platform::FormControlHelper::createButtonBox(area,
        { AppConstants::translated(AppConstants::BUTTON_ADD_VALUE),
            AppConstants::translated(AppConstants::BUTTON_REMOVE_VALUE),
            AppConstants::translated(AppConstants::BUTTON_TICK_ALL),
            AppConstants::translated(AppConstants::BUTTON_UNTICK_ALL) },
        m_buttons, true);
    layout->addWidget(buttons, 0, Qt::AlignTop);
    const char *names[] = { "addButton", "removeButton", "tickAllButton", "untickAllButton" };
    for (int i = 0; i < 4; ++i)
        m_buttons[i]->setObjectName(QLatin1String(names[i]));

    connect(m_viewer, &platform::CheckboxTableViewer::checkStateChanged, this,
        [](const platform::ObjectPtr &element, bool checked) {
            if (const auto item = std::dynamic_pointer_cast<FlaggedLookupF>(element))
                item->setFirstFlag(checked);
        });
    connect(m_viewer, &platform::StructuredViewer::selectionChanged, this,
        [this] { updateRemoveButton(); });
    connect(m_buttons[0], &QPushButton::clicked, this, [this] { addItem(); });
    connect(m_buttons[1], &QPushButton::clicked, this, [this] { removeSelectedItems(); });
    connect(m_buttons[2], &QPushButton::clicked, this, [this] { setAllTicked(true); });
    connect(m_buttons[3], &QPushButton::clicked, this, [this] { setAllTicked(false); });

    // The input is set after the buttons exist and the signals are connected, because the
    // selection made below may call updateRemoveButton, which uses m_buttons[1].
    m_viewer->setInput(platform::ListInput::of(m_current));
    showTicks();
    if (m_viewer->getItemCount() > 0)
        m_viewer->setSelection({ m_viewer->getElementAt(0) }, true);
    // Called directly as well, so that the button is also right for an empty list, where no
    // selection is made.
    updateRemoveButton();
    return area;
}

void LinkedValuesDialog::showTicks()
{
    // An item without a first flag is shown unticked.
    for (const auto &item : *m_current)
        m_viewer->setChecked(item, item->getFirstFlag().value_or(false));
}

std::optional<QString> LinkedValuesDialog::refusal(const QString &text) const
{
    // Length and duplicates are judged on the trimmed text, the same form that addItem stores.
    // With "Blue" listed, " Blue " is refused as a duplicate, while "blue" passes because the
    // comparison is case-sensitive.
    const QString name = platform::JavaText::trim(text);
    if (name.isEmpty())
        return AppConstants::translated(AppConstants::VALUE_LIST_BLANK);
    if (name.size() > AppConstants::LINKED_VALUES_MAX_LENGTH)
        return AppConstants::translated(AppConstants::VALUE_LIST_TOO_LONG)
            .arg(AppConstants::LINKED_VALUES_MAX_LENGTH);
    // Only the current items are searched, so the name of an item removed in this session can be
    // entered again.
    const bool listed = std::any_of(m_current->begin(), m_current->end(),
        [&name](const auto &item) { return item->getName() == name; });
    if (listed)
        return AppConstants::translated(AppConstants::VALUE_LIST_DUPLICATE);
    return std::nullopt;
}

void LinkedValuesDialog::addItem()
{
    const std::optional<QString> entered = platform::DialogService::instance().askText(getShell(),
        AppConstants::translated(AppConstants::VALUE_LIST_ADD_TITLE),
        AppConstants::translated(AppConstants::LINKED_VALUES_ADD_PROMPT), {},
        [this](const QString &text) { return refusal(text); });
    // The rule is applied once more to the returned text, so nothing blank, too long or duplicate
    // gets into the list, whatever the prompt let through.
    if (!entered || refusal(*entered))
        return;
    const QString name = platform::JavaText::trim(*entered);
    std::shared_ptr<FlaggedLookupF> item;
    if (m_initial) {
        const auto found = std::find_if(m_initial->begin(), m_initial->end(),
            [&name](const auto &initial) { return initial->getName() == name; });
        if (found != m_initial->end())
            item = *found;
    }
    if (!item) {
        item = std::make_shared<FlaggedLookupF>();
        item->setName(name);
        // A new item starts ticked and, with its second flag false, unlocked, so the user can
        // remove it again at once.
        item->setFirstFlag(true);
        item->setSecondFlag(false);
    }
    m_current->push_back(item);
    m_viewer->refresh();
    showTicks();
    m_viewer->setSelection({ item }, true);
    updateRemoveButton();
}

void LinkedValuesDialog::removeSelectedItems()
{
    for (const auto &element : m_viewer->getSelectedElements()) {
        const auto item = std::dynamic_pointer_cast<FlaggedLookupF>(element);
        // A set second flag locks an item. Each selected row is tested here because
        // updateRemoveButton looks only at the first one: with an unlocked row first and a locked
        // one after it, the button is enabled and only the unlocked row goes.
        if (!item || item->getSecondFlag().value_or(false))
            continue;
        // Searched by pointer this time, as the viewer's elements are the very objects held in
        // m_current.
        const auto found = std::find(m_current->begin(), m_current->end(), item);
        if (found != m_current->end())
            m_current->erase(found);
    }
    m_viewer->refresh();
    if (m_viewer->getItemCount() > 0)
        m_viewer->setSelection({ m_viewer->getElementAt(0) }, true);
    updateRemoveButton();
    m_viewer->getTable()->setFocus();
}

void LinkedValuesDialog::setAllTicked(bool ticked)
{
    // The flags are changed first and the boxes follow from them, so the result does not depend on
    // the viewer reporting a check made by the program.
    for (const auto &item : *m_current)
        item->setFirstFlag(ticked);
    showTicks();
}

void LinkedValuesDialog::updateRemoveButton()
{
    const platform::ElementList selected = m_viewer->getSelectedElements();
    const auto item
        = selected.empty() ? nullptr : std::dynamic_pointer_cast<FlaggedLookupF>(selected.front());
    // Nothing selected, or an element of another type, leaves item null and the button disabled;
    // an absent second flag counts as unlocked.
    m_buttons[1]->setEnabled(item && !item->getSecondFlag().value_or(false));
}

} // namespace quillmere
