#pragma once

#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "platform/base/EventAdmin.h"
#include "platform/ui/forms/MasterDetailsBlock.h"
#include "platform/ui/viewers/ITreeContentProvider.h"
#include "platform/ui/viewers/LabelProvider.h"

#include <QPointer>

#include <memory>
#include <vector>

class QPushButton;
class QWidget;

namespace quillmere {

namespace platform {
class FormPage;
class SectionPart;
class SelectionToModelListener;
class TreeViewer;
} // namespace platform

class CompositeRecord;
class DetailsSectionPart;
class EditorRecordModel;
class ItemGroupNode;
class NamedGroupRecord;
class ModelNode;

// The children of the editor tree's nodes.
class DetailsContentProvider : public platform::ITreeContentProvider
{
public:
    platform::ElementList getElements(const platform::ObjectPtr &input) const override;
    platform::ElementList getChildren(const platform::ObjectPtr &parentElement) const override;
    platform::ObjectPtr getParent(const platform::ObjectPtr &element) const override;
    bool hasChildren(const platform::ObjectPtr &element) const override;
};

// A node's label; groups show the folder image, the other kinds their own.
class DetailsNodeLabelProvider : public platform::LabelProvider
{
public:
    QString getText(const platform::ObjectPtr &element) const override;
    QIcon getImage(const platform::ObjectPtr &element) const override;
};

// Hears a save that renamed something in the tree: shows the new names and
// tells the other pages that the groups changed.
class DetailsEventHandler
{
public:
    explicit DetailsEventHandler(DetailsSectionPart *part);

    void handleEvent(const platform::Event &event) const;

private:
    DetailsSectionPart *m_part;
};

// The groups of a composite record as a tree (each group with its pictures
// and its named records) beside the details of the selected node: the panel
// of a group for a group, the group page for one of its two lists. Add makes
// a new group (NewDetailItemWizard), remove removes the selected node with its
// records, show opens the pictures of a group's picture list. Each change goes
// into the working copy, the editor's dirty state follows, and the change of
// the groups is announced (items kind ITEMS_KIND_GROUPS).
//
// The details pages are registered by node class in registerPages; the pages
// of a group's picture entries and named records are added there.
class DetailsSectionPart : public platform::MasterDetailsBlock
{
public:
    enum Button { ADD, REMOVE, SHOW };

    DetailsSectionPart(platform::FormPage *page, EditorRecordModel *model,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);
    ~DetailsSectionPart() override;

    // Ends the subscription; the page calls it when it goes.
    void dispose();

    platform::TreeViewer *getViewer() const { return m_viewer; }
    QPushButton *getButton(Button button) const;
    EditorRecordModel *getModel() const { return m_model; }
    const std::shared_ptr<ModelNode> &getSelectedNode() const { return m_selectedNode; }

    // By the selection: a new group (nothing or a group selected), a new
    // record of a group's second list, or a new picture of its first list.
    void add();
    void addItem();
    void removeSelected();
    void showPictures();
    void refresh();
    void postChangeEvent() const;
    void updateButtons();

protected:
    void createMasterPart(platform::ManagedForm *managedForm, QWidget *parent) override;
    void addGroupPicture(
        const std::shared_ptr<NamedGroupRecord> &record, const std::shared_ptr<ItemGroupNode> &group);
    void addLookupRecord(
        const std::shared_ptr<NamedGroupRecord> &record, const std::shared_ptr<ItemGroupNode> &group);
    void addEntryNode(const std::shared_ptr<ItemGroupNode> &group, const std::shared_ptr<ModelNode> &node);
    void registerPages(platform::DetailsPart *detailsPart) override;

private:
    void selectionUpdated();
    void select(const std::shared_ptr<ModelNode> &node);

    EditorRecordModel *m_model;
    std::shared_ptr<CompositeRecord> m_working;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    platform::EventSubscription m_subscription;
    platform::ManagedForm *m_managedForm = nullptr;
    QPointer<QWidget> m_client;
    platform::TreeViewer *m_viewer = nullptr;
    platform::SelectionToModelListener *m_selectionListener = nullptr;
    std::vector<QPushButton *> m_buttons;
    std::shared_ptr<platform::SectionPart> m_sectionPart;
    std::shared_ptr<ModelNode> m_selectedNode;
};

} // namespace quillmere
