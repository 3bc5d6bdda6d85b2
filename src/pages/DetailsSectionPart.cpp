/*
 * Keeps a tree of nodes and the working copy's records in step while the user adds, removes and
 * views entries. The selection listener stores the current node in m_selectedNode;
 * selectionUpdated then forwards the selection through the managed form to the detail pages and
 * adjusts the buttons. Adding and removing follow one pattern: change the record list, change the
 * node tree, refresh the viewer, select a node, update the dirty state. The record and node
 * changes are separate steps, so both must be made. The providers at the top feed the viewer from
 * the same nodes, and createMasterPart has to run before anything that uses the viewer.
 */
#include "pages/DetailsSectionPart.h"

#include "editors/EditorRecordModel.h"
#include "editors/PictureViewerDialog.h"
#include "model/AppConstants.h"
#include "model/CompositeRecord.h"
#include "model/FirstGroupChildNode.h"
#include "model/ImageRecord.h"
#include "model/ItemGroupNode.h"
#include "model/ItemNode.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "model/PositionedImageItemC.h"
#include "model/SecondGroupChildNode.h"
#include "pages/ChildListPositions.h"
#include "pages/CompositeItemsEvent.h"
#include "pages/DetailGroupPage.h"
#include "pages/DetailsSectionPanel.h"
#include "pages/PictureDetailsPage.h"
#include "pages/PictureImageDetailsPage.h"
#include "pages/SharedTextTable.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/forms/DetailsPart.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/forms/SectionPart.h"
#include "platform/ui/viewers/SelectionToModelListener.h"
#include "platform/ui/viewers/TreeViewer.h"
#include "platform/ui/viewers/ViewerRefreshPublishListener.h"
#include "platform/ui/viewers/ViewerSorter.h"
#include "platform/ui/workbench/SharedImages.h"
#include "platform/ui/workbench/StructuredSelection.h"
#include "wizards/NewDetailEntryWizardA.h"
#include "wizards/NewDetailEntryWizardB.h"
#include "wizards/NewDetailItemWizard.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTreeView>

namespace quillmere {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("DetailsSectionPart", text);
}

// Serves both the root input and nested nodes, as the input is itself a ModelNode. Null or an
// element of another type gives an empty list.
platform::ElementList childrenOf(const platform::ObjectPtr &element)
{
    platform::ElementList children;
    if (const auto node = std::dynamic_pointer_cast<ModelNode>(element))
        for (const auto &child : node->getChildren())
            children.push_back(child);
    return children;
}

// Removes the record from the list that holds it; an emptied list becomes none.
template<typename T, typename Setter>
void removeRecord(RecordList<T> list, const std::shared_ptr<T> &record, Setter clear)
{
    if (!list || !record)
        return;
    // The list parameter is a shared handle, so removing here changes the record's own list.
    // Matching is by identity: another record with equal contents stays.
    ChildListPositions::removeByIdentity(*list, record);
    // Storing none instead of an empty vector is the convention the add methods rely on; they
    // create the list again when it is absent.
    if (list->empty())
        clear();
}

} // namespace

platform::ElementList DetailsContentProvider::getElements(const platform::ObjectPtr &input) const
{
    return childrenOf(input);
}

platform::ElementList DetailsContentProvider::getChildren(
    const platform::ObjectPtr &parentElement) const
{
    return childrenOf(parentElement);
}

platform::ObjectPtr DetailsContentProvider::getParent(const platform::ObjectPtr &element) const
{
    const auto node = std::dynamic_pointer_cast<ModelNode>(element);
    return node ? node->getParent() : nullptr;
}

bool DetailsContentProvider::hasChildren(const platform::ObjectPtr &element) const
{
    const auto node = std::dynamic_pointer_cast<ModelNode>(element);
    // Asks for the count rather than calling childrenOf, which would build a list just to test
    // whether it is empty.
    return node && node->getChildCount() > 0;
}

QString DetailsNodeLabelProvider::getText(const platform::ObjectPtr &element) const
{
    const auto node = std::dynamic_pointer_cast<ModelNode>(element);
    return node ? node->getLabel() : QString();
}

QIcon DetailsNodeLabelProvider::getImage(const platform::ObjectPtr &element) const
{
    const auto image = [](const char *key) {
        return QIcon(SharedTextTable::getImage(QString::fromLatin1(key)));
    };
    if (std::dynamic_pointer_cast<ItemGroupNode>(element))
        return platform::SharedImages::getImage(
            QString::fromLatin1(platform::SharedImages::IMG_OBJ_FOLDER));
    if (std::dynamic_pointer_cast<ItemNode>(element))
        return image(SharedTextTable::IMAGE_NODE_NAMED_GROUP);
    if (std::dynamic_pointer_cast<FirstGroupChildNode>(element))
        return image(SharedTextTable::IMAGE_PICTURE);
    if (std::dynamic_pointer_cast<SecondGroupChildNode>(element))
        return image(SharedTextTable::IMAGE_NODE_NAMED_LOOKUP);
    // Null and other node types get an empty icon.
    return {};
}

DetailsEventHandler::DetailsEventHandler(DetailsSectionPart *part)
    : m_part(part)
{ }

void DetailsEventHandler::handleEvent(const platform::Event &) const
{
    // The callback captures the part's pointer and not this handler, so it does not depend on the
    // handler's lifetime. The listener is built and invoked at once.
    const DetailsSectionPart *part = m_part;
    platform::ViewerRefreshPublishListener(part->getViewer(), [part] { part->postChangeEvent(); })();
}

DetailsSectionPart::DetailsSectionPart(platform::FormPage *, EditorRecordModel *model,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : m_model(model)
    , m_working(model->getWorkingCopy())
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
{
    // The topic is derived from the working copy, so the model must already have one when the part
    // is constructed. The stored handler is a copy that holds a plain pointer to this part.
    m_subscription = CompositeItemsEvent::subscribe(CompositeItemsEvent::savedTopic(*m_working),
        [handler = DetailsEventHandler(this)](
            const platform::Event &event) { handler.handleEvent(event); });
}

DetailsSectionPart::~DetailsSectionPart() = default;

void DetailsSectionPart::dispose()
{
    // Ends the subscription, whose handler points at this part, so that later save events no
    // longer reach it.
    m_subscription.reset();
}

QPushButton *DetailsSectionPart::getButton(Button button) const
{
    const auto index = static_cast<std::size_t>(button);
    // Gives null for an index past the end, which covers every button until createMasterPart has
    // filled the list.
    return index < m_buttons.size() ? m_buttons[index] : nullptr;
}

void DetailsSectionPart::createMasterPart(platform::ManagedForm *managedForm, QWidget *parent)
{
    using platform::GridData;
    m_managedForm = managedForm;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    platform::Section *section = toolkit.createSection(
        parent, platform::Section::DESCRIPTION | platform::Section::TITLE_BAR);
    section->setText(translated("Groups"));
    section->setDescription(translated("The record's groups with their pictures and records."));

    m_client = toolkit.createComposite(section);
    auto *grid = new platform::GridLayout(m_client, 2);
    grid->setMarginWidth(5);
    grid->setMarginHeight(5);

    m_viewer = new platform::TreeViewer(m_client);
    QTreeView *tree = m_viewer->getTree();
    tree->setObjectName(QStringLiteral("detailsTree"));
    tree->setHeaderHidden(true);
    GridData treeData(GridData::FILL_BOTH);
    treeData.heightHint = 400;
    grid->addWidget(tree, treeData);
    m_viewer->setContentProvider(std::make_shared<DetailsContentProvider>());
    m_viewer->setLabelProvider(std::make_shared<DetailsNodeLabelProvider>());
    m_viewer->setComparator(std::make_shared<platform::ViewerSorter>());
    m_viewer->setInput(m_model->getRoot());
    m_viewer->expandToLevel(2);

    // The buttons are stored in the order of these labels, and ADD, REMOVE and SHOW are used as
    // indexes into that list. Reordering the labels means reordering the enumerators too.
    QWidget *box = platform::FormControlHelper::createButtonBox(m_client,
        { AppConstants::translated(AppConstants::BUTTON_ADD_VALUE),
            AppConstants::translated(AppConstants::BUTTON_REMOVE), translated("&Show...") },
        m_buttons, true);
    grid->addWidget(box, GridData(GridData::VERTICAL_ALIGN_BEGINNING));
    m_buttons[ADD]->setObjectName(QStringLiteral("addButton"));
    m_buttons[REMOVE]->setObjectName(QStringLiteral("removeButton"));
    m_buttons[SHOW]->setObjectName(QStringLiteral("showButton"));
    // m_client is the context object of these connections, so Qt drops them when that widget is
    // destroyed and the lambdas are not called afterwards.
    QObject::connect(m_buttons[ADD], &QPushButton::clicked, m_client, [this] { add(); });
    QObject::connect(
        m_buttons[REMOVE], &QPushButton::clicked, m_client, [this] { removeSelected(); });
    QObject::connect(m_buttons[SHOW], &QPushButton::clicked, m_client, [this] { showPictures(); });

    section->setClient(m_client);
    // Created before the selection listener because selectionUpdated passes this part to the form
    // as the source of the selection.
    m_sectionPart = std::make_shared<platform::SectionPart>(section);
    managedForm->addPart(m_sectionPart);
    // The first callback keeps the selected node for the button actions, the second passes the
    // change on to the pages and buttons.
    m_selectionListener = platform::SelectionToModelListener::of<ModelNode>(
        m_viewer, [this](const std::shared_ptr<ModelNode> &node) { m_selectedNode = node; },
        [this] { selectionUpdated(); }, m_client);
    // Sets the initial state: with no node selected, Add is enabled while Remove and Show are
    // disabled.
    updateButtons();
}

void DetailsSectionPart::registerPages(platform::DetailsPart *detailsPart)
{
    auto panel = std::make_shared<DetailsSectionPanel>(
        m_model, m_keyListener, m_mouseListener, m_focusListener);
    // Lets an edit of the name in the panel repaint just that node in the tree. The viewer is
    // tested because the pages do not depend on the tree having been built.
    panel->setLabelChanged([this](const std::shared_ptr<ItemNode> &node) {
        if (m_viewer)
            m_viewer->update(node);
    });
    detailsPart->registerPage<ItemNode>(panel);
    detailsPart->registerPage<ItemGroupNode>(std::make_shared<DetailGroupPage>());
    // A local copy lets the lambda capture the model alone, so the pages that keep it hold no
    // pointer to this part.
    EditorRecordModel *model = m_model;
    const auto updateDirty = [model] { model->updateDirty(); };
    detailsPart->registerPage<FirstGroupChildNode>(std::make_shared<PictureImageDetailsPage>(
        updateDirty, m_keyListener, m_mouseListener, m_focusListener));
    detailsPart->registerPage<SecondGroupChildNode>(std::make_shared<PictureDetailsPage>(
        updateDirty, m_keyListener, m_mouseListener, m_focusListener));
}

void DetailsSectionPart::selectionUpdated()
{
    // This is how the detail pages learn of a selection: the form passes it on with the section
    // part as its source.
    if (m_managedForm)
        m_managedForm->fireSelectionChanged(m_sectionPart.get(), m_viewer->getSelection());
    updateButtons();
}

void DetailsSectionPart::updateButtons()
{
    // Guards the indexing below; all three buttons have to exist.
    if (m_buttons.size() < 3)
        return;
    // Add stays enabled without a selection, because it then creates a new group.
    m_buttons[ADD]->setEnabled(true);
    m_buttons[REMOVE]->setEnabled(m_model->getRoot()->getChildCount() > 0 && m_selectedNode);
    const auto group = std::dynamic_pointer_cast<ItemGroupNode>(m_selectedNode);
    // Show needs the picture list node itself, with at least one child. Selecting a single picture
    // below it makes the cast give null and disables the button.
    m_buttons[SHOW]->setEnabled(
        group && group->getIndex() == ItemGroupNode::FIRST_GROUP && group->getChildCount() > 0);
}

void DetailsSectionPart::select(const std::shared_ptr<ModelNode> &node)
{
    // Null clears the selection, which removeSelected uses when no node is left to move to.
    m_viewer->setSelection(
        node ? platform::ElementList { node } : platform::ElementList {}, true);
    // Also when the selection stayed as it was and the viewer reported nothing.
    m_selectionListener->selectionChanged();
}

void DetailsSectionPart::refresh()
{
    if (m_viewer)
        m_viewer->refresh();
}

void DetailsSectionPart::postChangeEvent() const
{
    CompositeItemsEvent::send(*m_working, AppConstants::ITEMS_KIND_GROUPS);
}

void DetailsSectionPart::add()
{
    // What gets added depends on the selection. Nothing or an ItemNode leads to a new group; a
    // list node or one of its entries leads to a new entry in that list.
    const std::shared_ptr<ModelNode> node = m_selectedNode;
    if (!node || std::dynamic_pointer_cast<ItemNode>(node)) {
        addItem();
        return;
    }
    // The group is the node itself or the parent of one of its entries.
    auto group = std::dynamic_pointer_cast<ItemGroupNode>(node);
    if (!group)
        group = std::dynamic_pointer_cast<ItemGroupNode>(node->getParent());
    // Two steps up from an entry: its parent is the list node and the parent of that is the
    // ItemNode with the record. If a link is missing there is no record to add to, and the method
    // does nothing.
    const auto owner = group ? std::dynamic_pointer_cast<ItemNode>(group->getParent()) : nullptr;
    if (!owner || !owner->getRecord())
        return;
    if (group->getIndex() == ItemGroupNode::SECOND_GROUP)
        addLookupRecord(owner->getRecord(), group);
    else
        addGroupPicture(owner->getRecord(), group);
}

void DetailsSectionPart::addGroupPicture(
    const std::shared_ptr<NamedGroupRecord> &record, const std::shared_ptr<ItemGroupNode> &group)
{
    NewDetailEntryWizardA wizard(true);
    // A cancelled wizard returns before anything is changed, so record, tree and dirty state stay
    // as they were.
    if (!wizard.open(m_client ? m_client->window() : nullptr))
        return;
    auto entry = std::make_shared<PositionedImageItemC>();
    entry->setImage(wizard.getResult());
    entry->setPosition(0);
    // Links the new entry to both owners: the group it is listed in and the working copy that
    // holds the group.
    entry->setGroupId(record->getId());
    entry->setParentId(m_working->getId());
    // The list is absent until the first entry is added and again after the last one was removed.
    if (!record->getGroupItems())
        record->setGroupItems(std::make_shared<std::vector<std::shared_ptr<PositionedImageItemC>>>());
    record->getGroupItems()->push_back(entry);
    addEntryNode(group, std::make_shared<FirstGroupChildNode>(group, entry));
}

void DetailsSectionPart::addLookupRecord(
    const std::shared_ptr<NamedGroupRecord> &record, const std::shared_ptr<ItemGroupNode> &group)
{
    NewDetailEntryWizardB wizard(record);
    if (!wizard.open(m_client ? m_client->window() : nullptr))
        return;
    const std::shared_ptr<NamedLookupRecord> entry = wizard.getResult();
    // As with the pictures, an absent list stands for no entries and is created on first use.
    if (!record->getLookupRecords())
        record->setLookupRecords(std::make_shared<std::vector<std::shared_ptr<NamedLookupRecord>>>());
    record->getLookupRecords()->push_back(entry);
    addEntryNode(group, std::make_shared<SecondGroupChildNode>(group, entry));
}

void DetailsSectionPart::addEntryNode(
    const std::shared_ptr<ItemGroupNode> &group, const std::shared_ptr<ModelNode> &node)
{
    // The node joins the tree model first, then the viewer is refreshed, and the node is selected
    // last, so the viewer already knows the node it is asked to select.
    group->addChild(node);
    m_viewer->refresh();
    m_viewer->getTree()->setFocus();
    select(node);
    m_model->updateDirty();
}

void DetailsSectionPart::addItem()
{
    NewDetailItemWizard wizard(m_working);
    if (!wizard.open(m_client ? m_client->window() : nullptr))
        return;
    const std::shared_ptr<NamedGroupRecord> group = wizard.getResult();
    if (!m_working->getGroups())
        m_working->setGroups(std::make_shared<std::vector<std::shared_ptr<NamedGroupRecord>>>());
    m_working->getGroups()->push_back(group);
    // The record is already in the working copy's list; this adds the matching node under the root
    // and returns it for expanding and selecting.
    const std::shared_ptr<ItemNode> node = m_model->addItemNode(group);
    m_viewer->refresh();
    m_viewer->getTree()->setFocus();
    m_viewer->expandToLevel(node, 1);
    select(node);
    m_model->updateDirty();
    // Sent last, when record, tree and dirty state already agree, so receivers see the finished
    // change.
    postChangeEvent();
}

void DetailsSectionPart::removeSelected()
{
    // A local reference keeps the node alive and fixed while the steps below change the tree and
    // replace m_selectedNode.
    const std::shared_ptr<ModelNode> node = m_selectedNode;
    if (!node)
        return;
    if (!platform::DialogService::instance().openConfirm(m_client, translated("Remove"),
            translated("Remove the selected node with its records from the record?")))
        return;
    // The node to select afterwards; it stays null when the last group is removed.
    std::shared_ptr<ModelNode> next;
    if (const auto item = std::dynamic_pointer_cast<ItemNode>(node)) {
        removeRecord(m_working->getGroups(), item->getRecord(),
            [this] { m_working->setGroups(nullptr); });
        m_model->getRoot()->removeChild(item);
        const auto remaining = m_model->getRoot()->getChildren();
        // The first remaining group in model order, wherever the removed one stood: removing B
        // from A, B, C selects A.
        if (!remaining.empty())
            next = remaining.front();
    } else if (const auto group = std::dynamic_pointer_cast<ItemGroupNode>(node)) {
        // For a list node the whole list is dropped from the record and the child nodes go with
        // it. The list node itself stays in the tree and stays selected, ready for new entries.
        const auto owner = std::dynamic_pointer_cast<ItemNode>(group->getParent());
        if (owner && owner->getRecord()) {
            if (group->getIndex() == ItemGroupNode::FIRST_GROUP)
                owner->getRecord()->setGroupItems(nullptr);
            else
                owner->getRecord()->setLookupRecords(nullptr);
        }
        for (const auto &child : group->getChildren())
            group->removeChild(child);
        next = group;
    } else {
        // For a single entry the record's owner is found through the parent list node, as in add.
        // The links are read before removeChild detaches the node.
        const auto parentGroup = std::dynamic_pointer_cast<ItemGroupNode>(node->getParent());
        const auto owner = parentGroup ? std::dynamic_pointer_cast<ItemNode>(parentGroup->getParent()) : nullptr;
        const auto groupRecord = owner ? owner->getRecord() : nullptr;
        if (const auto entry = std::dynamic_pointer_cast<FirstGroupChildNode>(node); entry && groupRecord)
            removeRecord(groupRecord->getGroupItems(), entry->getRecord(),
                [&groupRecord] { groupRecord->setGroupItems(nullptr); });
        if (const auto record = std::dynamic_pointer_cast<SecondGroupChildNode>(node); record && groupRecord)
            removeRecord(groupRecord->getLookupRecords(), record->getRecord(),
                [&groupRecord] { groupRecord->setLookupRecords(nullptr); });
        if (parentGroup)
            parentGroup->removeChild(node);
        // Selecting the parent list means that Add, used right after a removal, puts the new entry
        // into the same list.
        next = parentGroup;
    }
    // Refreshes before selecting, so the viewer has dropped the removed node when the selection
    // moves on.
    m_viewer->refresh();
    select(next);
    m_model->updateDirty();
    updateButtons();
    postChangeEvent();
}

void DetailsSectionPart::showPictures()
{
    const auto group = std::dynamic_pointer_cast<ItemGroupNode>(m_selectedNode);
    // Repeats the test made for the button, so the method does nothing for other nodes however it
    // is called.
    if (!group || group->getIndex() != ItemGroupNode::FIRST_GROUP)
        return;
    PictureViewerDialog::Pictures pictures;
    for (const auto &child : group->getChildren()) {
        const auto entry = std::dynamic_pointer_cast<FirstGroupChildNode>(child);
        // Entries without a record or image are skipped: of three entries with one lacking an
        // image, two pictures are shown. The dialog gets copies made by viewingCopy, not the
        // record's own image objects.
        if (entry && entry->getRecord() && entry->getRecord()->getImage())
            pictures.push_back(PictureViewerDialog::viewingCopy(*entry->getRecord()->getImage()));
    }
    // The button is enabled by the number of entries, not of images, so a list whose entries all
    // lack an image ends here without a dialog.
    if (pictures.empty())
        return;
    PictureViewerDialog::view(m_client ? m_client->window() : nullptr, translated("Pictures"),
        std::move(pictures), 0);
}

} // namespace quillmere
