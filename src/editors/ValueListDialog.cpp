/*
 * Shows a list of named rows in a dialog and lets the user add and remove entries without touching
 * the database or the registry. The initial rows stay fixed while the buttons change a second,
 * shared list that also feeds the viewer. After each change the viewer is refreshed, a row is
 * selected and the remove button is brought up to date. The result is the difference between the
 * two lists, worked out only when the caller asks for it.
 */
#include "editors/ValueListDialog.h"

#include "editors/ValueListKind.h"
#include "model/AppConstants.h"
#include "platform/base/JavaText.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/LabelProvider.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/ListViewer.h"
#include "platform/ui/viewers/ViewerSorter.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include <algorithm>

namespace quillmere {

namespace {

// Compares with equals rather than by pointer, so two objects that stand for the same record
// match. The rows must not be null.
bool holds(const platform::ElementList &rows, const platform::ObjectPtr &row)
{
    return std::any_of(rows.begin(), rows.end(),
        [&row](const platform::ObjectPtr &held) { return held->equals(row.get()); });
}

// Shows each row's name.
class RowLabelProvider : public platform::LabelProvider
{
public:
    explicit RowLabelProvider(const ValueListKind &kind)
        : m_kind(kind)
    { }
    QString getText(const platform::ObjectPtr &element) const override
    {
        return m_kind.name(element);
    }

private:
    // Held by reference, so the kind must outlive the provider; the kinds in ValueListKind's
    // static tables do.
    const ValueListKind &m_kind;
};

} // namespace

// The working list is copied from m_initialRows, not from the moved-from parameter. That relies on
// m_initialRows being declared first in the class, since members are initialized in declaration
// order.
ValueListDialog::ValueListDialog(QWidget *parentShell, const ValueListKind &kind, QString prompt,
    QString title, QString limitText, int maxLength, platform::ElementList rows)
    : Dialog(parentShell)
    , m_initialRows(std::move(rows))
    , m_workingRows(std::make_shared<platform::ElementList>(m_initialRows))
    , m_kind(kind)
    , m_prompt(std::move(prompt))
    , m_title(std::move(title))
    , m_limitText(std::move(limitText))
    , m_maxLength(maxLength)
{ }

// With initial rows A, B, C, removing B and adding D leaves A, C, D: this gives D and removedRows
// gives B. A row added and removed again in the same session appears in neither.
platform::ElementList ValueListDialog::addedRows() const
{
    platform::ElementList added;
    added.reserve(10);
    for (const auto &row : *m_workingRows)
        if (!holds(m_initialRows, row))
            added.push_back(row);
    return added;
}

platform::ElementList ValueListDialog::removedRows() const
{
    platform::ElementList removed;
    for (const auto &row : m_initialRows)
        if (!holds(*m_workingRows, row))
            removed.push_back(row);
    return removed;
}

void ValueListDialog::configureShell(QDialog *shell)
{
    // The base class goes first so that the title set here is the one that stays.
    Dialog::configureShell(shell);
    shell->setWindowTitle(m_title);
}

QWidget *ValueListDialog::createDialogArea(QWidget *parent)
{
    auto *area = new QWidget(parent);
    auto *grid = new QGridLayout(area);
    grid->addWidget(new QLabel(m_prompt, area), 0, 0, 1, 2);

    m_viewer = new platform::ListViewer(area);
    QListView *list = m_viewer->getList();
    list->setObjectName(QStringLiteral("valueList"));
    // Wide enough for most values at their longest; the dialog can grow.
    list->setMinimumSize(380, 300);
    m_viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    m_viewer->setLabelProvider(std::make_shared<RowLabelProvider>(m_kind));
    // Sorts only what is shown; m_workingRows keeps the order of entry, and addedRows follows it.
    m_viewer->setComparator(std::make_shared<platform::ViewerSorter>());
    grid->addWidget(list, 1, 0);

    // Fills m_buttons in the order of the texts, add first and remove second. getAddButton and
    // getRemoveButton return null until this has run, so the lines that use them must stay below
    // it.
    QWidget *buttons = platform::FormControlHelper::createButtonBox(area,
        { AppConstants::translated(AppConstants::BUTTON_ADD_VALUE),
            AppConstants::translated(AppConstants::BUTTON_REMOVE_VALUE) },
        m_buttons, true);
    grid->addWidget(buttons, 1, 1, Qt::AlignTop);
    auto *limit = new QLabel(m_limitText, area);
    limit->setObjectName(QStringLiteral("limitLabel"));
    grid->addWidget(limit, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);

    getAddButton()->setObjectName(QStringLiteral("addButton"));
    getRemoveButton()->setObjectName(QStringLiteral("removeButton"));
    getRemoveButton()->setEnabled(false);
    connect(getAddButton(), &QPushButton::clicked, this, [this] { addRow(); });
    connect(getRemoveButton(), &QPushButton::clicked, this, [this] { removeSelectedRow(); });
    // Connected before the first selection is made, so that this selection already reaches
    // updateRemoveButton.
    connect(m_viewer, &platform::StructuredViewer::selectionChanged, this,
        [this] { updateRemoveButton(); });

    // The input reads the shared list each time it is asked, so addRow and removeSelectedRow need
    // only change the list and refresh. Sharing ownership also keeps the list alive for as long as
    // the input exists.
    m_viewer->setInput(
        std::make_shared<platform::ListInput>([rows = m_workingRows] { return *rows; }));
    if (m_viewer->getItemCount() > 0)
        m_viewer->setSelection({ m_viewer->getElementAt(0) }, true);
    updateRemoveButton();
    return area;
}

// Checks the trimmed text, in the order blank, too long, already listed, and reports the first
// that applies. With a limit of 20, a name of 20 UTF-16 units passes and one of 21 is refused.
std::optional<QString> ValueListDialog::refusal(const QString &text) const
{
    const QString name = platform::JavaText::trim(text);
    if (name.isEmpty())
        return AppConstants::translated(AppConstants::VALUE_LIST_BLANK);
    if (name.size() > m_maxLength)
        return AppConstants::translated(AppConstants::VALUE_LIST_TOO_LONG).arg(m_maxLength);
    // The comparison is exact, so names that differ only in case are both accepted. Only working
    // rows count, which lets the user enter a name again after removing it.
    const bool listed = std::any_of(m_workingRows->begin(), m_workingRows->end(),
        [&](const platform::ObjectPtr &row) { return m_kind.name(row) == name; });
    if (listed)
        return AppConstants::translated(AppConstants::VALUE_LIST_DUPLICATE);
    return std::nullopt;
}

void ValueListDialog::addRow()
{
    const std::optional<QString> entered = platform::DialogService::instance().askText(getShell(),
        AppConstants::translated(AppConstants::VALUE_LIST_ADD_TITLE),
        AppConstants::translated(AppConstants::VALUE_LIST_ADD_PROMPT).arg(m_maxLength), {},
        [this](const QString &text) { return refusal(text); });
    // Cancelling gives no text. The rules are applied again to the text that came back, so makeRow
    // gets only a name that passes them.
    if (!entered || refusal(*entered))
        return;
    // Trimmed just as in refusal, so the stored name is the one that was checked.
    const platform::ObjectPtr row = m_kind.makeRow(platform::JavaText::trim(*entered));
    m_workingRows->push_back(row);
    m_viewer->refresh();
    m_viewer->setSelection({ row }, true);
    updateRemoveButton();
}

void ValueListDialog::removeSelectedRow()
{
    const platform::ElementList selected = m_viewer->getSelectedElements();
    if (selected.empty())
        return;
    // By identity: rows that are not stored yet may be equal to one another.
    const platform::ObjectPtr row = selected.front();
    // The search uses the shared pointer's own comparison, unlike holds, which asks equals.
    const auto found = std::find(m_workingRows->begin(), m_workingRows->end(), row);
    if (found != m_workingRows->end())
        m_workingRows->erase(found);
    m_viewer->refresh();
    // The old selection is gone, so the first shown row takes its place and repeated clicks can go
    // on removing. An emptied list has nothing to select, and updateRemoveButton then disables the
    // button.
    if (m_viewer->getItemCount() > 0)
        m_viewer->setSelection({ m_viewer->getElementAt(0) }, true);
    updateRemoveButton();
    m_viewer->getList()->setFocus();
}

void ValueListDialog::updateRemoveButton()
{
    getRemoveButton()->setEnabled(!m_viewer->getSelectedElements().empty());
}

} // namespace quillmere
