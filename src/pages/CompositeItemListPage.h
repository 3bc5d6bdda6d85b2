#pragma once

#include "editors/AppFormPageBase.h"
#include "editors/EditorRecordModel.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "model/AppConstants.h"
#include "model/CompositeRecord.h"
#include "pages/ChildListPositions.h"
#include "pages/CompositeItemsEvent.h"
#include "pages/ItemListTable.h"
#include "pages/NoteText.h"
#include "pages/RecordPageFields.h"
#include "platform/base/EventAdmin.h"
#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/viewers/ViewerSorter.h"
#include "workbench/ModelLabelProvider.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

namespace quillmere {

// The frame of the record tree editor's pages that edit one item list of the
// composite record: a heading, a list section with the items' table and its
// buttons, and a details section of the selected item that ends in the item's
// note. The details section shows only while an item is selected. Each edit
// goes into the working copy and the editor's dirty state follows; each change
// of the list is announced under the page's items kind. The page's choice list
// follows the registry topic it is given.
template<typename Item>
class CompositeItemListPage : public AppFormPageBase
{
public:
    using ActionButton = platform::FormControlHelper::ActionButton;

    void dispose() override
    {
        m_choicesSubscription.reset();
        AppFormPageBase::dispose();
    }

    // Present once the page was shown.
    platform::TableViewer *getViewer() const { return m_viewer; }
    QPlainTextEdit *getNoteText() const { return m_noteText; }
    platform::Section *getDetailsSection() const { return m_detailsSection; }

protected:
    CompositeItemListPage(platform::FormEditor *editor, const char *pageId, const QString &title,
        EditorRecordModel *model, TextStateKeyListener *keyListener,
        TextStateMouseListener *mouseListener, TextStateFocusListener *focusListener,
        const char *itemsKind, const char *choicesTopic)
        : AppFormPageBase(editor, QString::fromLatin1(pageId), title)
        , m_model(model)
        , m_working(model->getWorkingCopy())
        , m_keyListener(keyListener)
        , m_mouseListener(mouseListener)
        , m_focusListener(focusListener)
        , m_itemsKind(itemsKind)
    {
        m_choicesSubscription = CompositeItemsEvent::subscribe(QString::fromLatin1(choicesTopic),
            [this](const platform::Event &) { choiceListChanged(); });
    }

    // Shows the current item (never null) in the subclass's own fields.
    virtual void fillDetails(const Item &item) = 0;
    virtual void updateButtons() = 0;
    // Gives the choice list its input afresh from the registry.
    virtual void refillChoices() = 0;

    // The form's heading and its one column of sections.
    void createFrame(platform::ManagedForm *managedForm, const QString &heading)
    {
        platform::ScrolledForm *form = managedForm->getForm();
        managedForm->getToolkit().decorateFormHeading(form);
        form->setText(heading);
        auto *columns = new platform::ColumnLayout(form->getBody(), 1, 2);
        columns->setColumnSpacing(10, 10);
        columns->setMargins(0, 10, 5, 10);
    }

    // The list section: the items' table with its input beside a column of
    // the buttons, which go to buttons in their order.
    void createListSection(platform::ManagedForm *managedForm, const QString &title,
        const QString &description, const QString &tableName,
        std::shared_ptr<platform::ViewerComparator> comparator,
        std::shared_ptr<platform::ListInput> input, const std::vector<ActionButton> &buttonSpecs,
        std::vector<QPushButton *> &buttons)
    {
        using platform::GridData;
        m_listSection = createSection(managedForm, title, description);
        QWidget *client = m_listSection->getClient();
        auto *grid = new platform::GridLayout(client, 2);

        m_viewer = ItemListTable::create(client, tableName, std::move(comparator));
        GridData tableData(GridData::FILL_HORIZONTAL);
        tableData.heightHint = 400;
        grid->addWidget(m_viewer->getTable(), tableData);
        m_viewer->setInput(std::move(input));
        QObject::connect(m_viewer, &platform::StructuredViewer::selectionChanged, this,
            [this] { itemSelected(); });

        QWidget *box = platform::FormControlHelper::createActionButtonBox(
            client, buttonSpecs, buttons, true, "Changing the items");
        grid->addWidget(box, GridData(GridData::VERTICAL_ALIGN_BEGINNING));
    }

    // The details section; its client has a grid of three columns: label,
    // field, and a small button beside a choice.
    QWidget *createDetailsSection(
        platform::ManagedForm *managedForm, const QString &title, const QString &description)
    {
        m_detailsSection = createSection(managedForm, title, description);
        QWidget *client = m_detailsSection->getClient();
        auto *grid = new platform::GridLayout(client, 3);
        grid->setVerticalSpacing(8);
        return client;
    }

    // A labelled choice of the registry's list with a button that edits the
    // list. chosen runs when the user picks a choice for the current item.
    platform::ComboViewer *createChoiceRow(QWidget *client, const QString &label,
        const QString &comboName, std::shared_ptr<platform::ListInput> input,
        const QString &listButtonName, const QString &listButtonTip, std::function<void()> editList,
        std::function<void()> chosen)
    {
        using platform::GridData;
        platform::FormToolkit &toolkit = getManagedForm()->getToolkit();
        toolkit.createLabel(client, label);
        auto *viewer = new platform::ComboViewer(client);
        viewer->getCombo()->setObjectName(comboName);
        if (auto *grid = qobject_cast<platform::GridLayout *>(client->layout()))
            grid->addWidget(viewer->getCombo(), GridData(GridData::FILL_HORIZONTAL));
        viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
        viewer->setLabelProvider(std::make_shared<ModelLabelProvider>());
        viewer->setComparator(std::make_shared<platform::ViewerSorter>());
        viewer->setInput(std::move(input));
        QObject::connect(viewer, &platform::StructuredViewer::selectionChanged, this,
            [this, chosen = std::move(chosen)] {
                if (!m_updating && m_current)
                    chosen();
            });
        QPushButton *listButton = toolkit.createButton(
            client, AppConstants::translated(AppConstants::BUTTON_LIST), GridData(22, 22));
        listButton->setObjectName(listButtonName);
        listButton->setToolTip(listButtonTip);
        QObject::connect(listButton, &QPushButton::clicked, this, std::move(editList));
        return viewer;
    }

    // The note field of the current item, over the two last columns.
    void createNoteField(QWidget *client)
    {
        using platform::GridData;
        platform::FormToolkit &toolkit = getManagedForm()->getToolkit();
        GridData labelData;
        labelData.verticalAlignment = GridData::BEGINNING;
        toolkit.createLabel(
            client, RecordPageFields::labelText(AppConstants::LABEL_NOTE), labelData);
        GridData noteData(GridData::FILL_HORIZONTAL);
        noteData.horizontalSpan = 2;
        noteData.heightHint = 200;
        m_noteText = toolkit.createMultiLineText(client, QString(), noteData);
        m_noteText->setObjectName(QStringLiteral("noteText"));
        listenTo(m_noteText);
        QObject::connect(m_noteText, &QPlainTextEdit::textChanged, this, [this] {
            whenEdited([this] { NoteText::apply(*m_current, m_noteText->toPlainText()); });
        });
    }

    // Runs an edit of the current item that the user made, then follows it
    // with the dirty state; nothing while the page fills its fields.
    void whenEdited(const std::function<void()> &edit)
    {
        if (m_updating || !m_current)
            return;
        edit();
        m_model->updateDirty();
    }

    void listenTo(QWidget *field)
    {
        RecordPageFields::attachShared(field, m_keyListener, m_mouseListener, m_focusListener);
    }

    void itemSelected()
    {
        const platform::ElementList selected = m_viewer->getSelectedElements();
        m_current = selected.empty() ? nullptr : std::dynamic_pointer_cast<Item>(selected.front());
        showCurrentItem();
    }

    void showCurrentItem()
    {
        if (m_keepDetails) {
            m_keepDetails = false;
            updateButtons();
            return;
        }
        m_updating = true;
        if (m_current) {
            fillDetails(*m_current);
            m_noteText->setPlainText(NoteText::shown(m_current->getLookupItem()));
            m_detailsSection->setVisible(true);
        } else {
            m_detailsSection->setVisible(false);
        }
        updateButtons();
        m_updating = false;
    }

    // Selects the elements again after the rows moved; the fields keep what
    // they show.
    void reselectKeepingDetails(const platform::ElementList &selected)
    {
        m_keepDetails = true;
        m_viewer->setSelection(selected, true);
        m_keepDetails = false;
    }

    // The focus on the table, its first row selected when none is.
    void focusTable()
    {
        m_viewer->getTable()->setFocus();
        if (m_viewer->getItemCount() > 0 && m_viewer->getSelectedElements().empty())
            m_viewer->setSelection(platform::ElementList { m_viewer->getElementAt(0) }, true);
    }

    // Shows the item just added to the list selected, and announces the change.
    void itemAdded(const std::shared_ptr<Item> &item)
    {
        m_viewer->refresh();
        m_viewer->setSelection(platform::ElementList { item }, true);
        m_viewer->getTable()->setFocus();
        listChanged();
    }

    // Shows the list after a removal, the first item selected.
    void showListAgain(std::shared_ptr<platform::ListInput> input)
    {
        m_viewer->setInput(std::move(input));
        if (m_viewer->getItemCount() > 0)
            m_viewer->setSelection(platform::ElementList { m_viewer->getElementAt(0) }, true);
        else
            itemSelected();
    }

    void listChanged()
    {
        m_model->updateDirty();
        CompositeItemsEvent::send(*m_working, m_itemsKind);
    }

    // Gives the choice viewer its list afresh; the current item keeps its choice.
    void refillChoiceViewer(
        platform::ComboViewer *viewer, std::shared_ptr<platform::ListInput> input)
    {
        const platform::ElementList kept = viewer->getSelectedElements();
        m_updating = true;
        viewer->setInput(std::move(input));
        if (m_current)
            viewer->setSelection(kept, false);
        m_updating = false;
    }

    bool isUpdating() const { return m_updating; }
    const std::shared_ptr<Item> &current() const { return m_current; }
    platform::Section *listSection() const { return m_listSection; }

    EditorRecordModel *const m_model;
    const std::shared_ptr<CompositeRecord> m_working;

private:
    void choiceListChanged()
    {
        if (m_viewer)
            refillChoices();
    }

    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    const char *m_itemsKind;
    platform::EventSubscription m_choicesSubscription;
    std::shared_ptr<Item> m_current;
    QPointer<platform::Section> m_listSection;
    QPointer<platform::Section> m_detailsSection;
    platform::TableViewer *m_viewer = nullptr;
    QPointer<QPlainTextEdit> m_noteText;
    bool m_updating = false;
    bool m_keepDetails = false;
};

} // namespace quillmere
