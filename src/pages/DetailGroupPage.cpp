/*
 * Turns the tree's selection into read-only text: selectionChanged keeps the selected element, and
 * show casts it to an ItemGroupNode and fills the section title and label from that node, its
 * parent and its child count.
 */
#include "pages/DetailGroupPage.h"

#include "model/ItemGroupNode.h"
#include "model/ItemNode.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/forms/TableWrapData.h"
#include "platform/ui/forms/TableWrapLayout.h"
#include "platform/ui/workbench/StructuredSelection.h"

#include <QCoreApplication>
#include <QLabel>

namespace quillmere {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("DetailGroupPage", text);
}

} // namespace

void DetailGroupPage::createContents(QWidget *parent)
{
    platform::FormToolkit &toolkit = m_managedForm->getToolkit();
    auto *wrap = new platform::TableWrapLayout(parent);
    wrap->setMargins(0, 0, 0, 0);
    m_section = toolkit.createSection(parent,
        platform::Section::TITLE_BAR | platform::Section::DESCRIPTION,
        platform::TableWrapData(platform::TableWrapData::FILL_GRAB));
    m_section->setDescription(translated("One list of the selected group."));
    QWidget *client = toolkit.createComposite(m_section);
    auto *grid = new platform::GridLayout(client, 1);
    grid->setMarginTop(10);
    m_text = toolkit.createLabel(client, QString());
    m_text->setObjectName(QStringLiteral("groupPageText"));
    m_text->setWordWrap(true);
    m_section->setClient(client);
    show();
}

void DetailGroupPage::selectionChanged(platform::IFormPart *, const platform::SelectionPtr &selection)
{
    const auto structured = std::dynamic_pointer_cast<const platform::StructuredSelection>(selection);
    // A selection of two or more nodes counts as none, so the page goes blank instead of
    // describing the first of them.
    m_selected = structured && structured->size() == 1 ? structured->getFirstElement() : nullptr;
    show();
}

void DetailGroupPage::show()
{
    // A selection can arrive before createContents has built the widgets; it stays in m_selected,
    // and the show call that ends createContents displays it.
    if (!m_section)
        return;
    const auto group = std::dynamic_pointer_cast<ItemGroupNode>(m_selected);
    if (!group) {
        m_section->setText(QString());
        m_text->clear();
        return;
    }
    m_section->setText(group->getLabel());
    const auto owner = std::dynamic_pointer_cast<ItemNode>(group->getParent());
    const QString ownerName = owner ? owner->getLabel() : QString();
    // translate replaces %n with the count first; the two-argument arg then fills both places in
    // one pass, so a "%2" inside a label stays literal. Label "Scans", owner "North" and 3
    // children give: Scans of the group "North": 3 entries.
    m_text->setText(QCoreApplication::translate("DetailGroupPage", "%1 of the group \"%2\": %n entries.",
        nullptr, group->getChildCount())
                        .arg(group->getLabel(), ownerName));
}

} // namespace quillmere
