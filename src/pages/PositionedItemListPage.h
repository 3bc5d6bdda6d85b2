#pragma once

#include "core/AppActivator.h"
#include "editors/AppFormPageBase.h"
#include "editors/RecordQueryHelper.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "model/AppConstants.h"
#include "model/EntryRecord.h"
#include "pages/ChildListPositions.h"
#include "pages/EntityLabelProvider.h"
#include "pages/ItemNameNumber.h"
#include "pages/ItemPositionSorter.h"
#include "pages/RecordPageFields.h"
#include "platform/base/EventAdmin.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/wizards/WizardDialog.h"
#include "platform/ui/workbench/SafeRunner.h"
#include "wizards/ChildRecordWizard.h"

#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace quillmere {

// The frame of the entry editor's pages that edit one ordered child list of
// the entry in place: a list section with the items and Add, Remove, Up and
// Down, and the subclass's sections that show and edit the selected item.
//
// Positions stay 1..n in the order shown: a removal renumbers the rest, and a
// move swaps the positions of the selected item and its neighbour in the table.
// A new item is named "<prefix>_<entry id> #<n>", n one above the highest
// number that ends a name of the list, so names do not repeat, also after the
// editor is opened again. Every change runs the context's dirty test and is
// announced on the entry's item topic (replaced: true for an add or a removal,
// false for a move); the page also follows that topic to show changes made
// elsewhere.
template<typename Item>
class PositionedItemListPage : public AppFormPageBase
{
public:
    using List = RecordList<Item>;
    using Getter = const List &(EntryRecord::*)() const;
    using Setter = void (EntryRecord::*)(List);
    using Wizard = ChildRecordWizard<EntryRecord, Item>;

    // What a page is: its list, how it names that list in its events, the
    // prefix of its items' names and the image of its rows.
    struct ListKind
    {
        Getter get;
        Setter set;
        const char *kindName;
        const char *namePrefix;
        const char *imageKey;
    };

    enum Button { ADD, REMOVE, UP, DOWN };

    const std::shared_ptr<EntryRecord> &getRecord() const { return m_record; }
    RecordQueryHelper *getContext() const { return m_context; }
    const std::shared_ptr<Item> &getSelectedItem() const { return m_selectedItem; }
    void setSelectedItem(std::shared_ptr<Item> item) { m_selectedItem = std::move(item); }
    bool isUpdating() const { return m_updating; }
    int getMaxSuffix() const { return m_maxSuffix; }
    void setMaxSuffix(int maxSuffix) { m_maxSuffix = maxSuffix; }
    void setOverrideFocus(QWidget *control) { m_overrideFocus = control; }
    platform::TableViewer *getViewer() const { return m_viewer; }
    QPushButton *getButton(Button button) const
    {
        return m_buttons[static_cast<std::size_t>(button)];
    }
    platform::Section *getListSection() const { return m_listSection; }

    // The topic of the entry's item events.
    QString itemTopic() const
    {
        return QLatin1String(AppConstants::TOPIC_ITEMS_PREFIX) + QStringLiteral("EntryRecord/")
            + QString::number(m_record->getId().value_or(0));
    }

    void setFocus() override
    {
        AppFormPageBase::setFocus();
        if (m_overrideFocus) {
            m_overrideFocus->setFocus();
            return;
        }
        if (!m_viewer)
            return;
        m_viewer->getTable()->setFocus();
        if (m_viewer->getSelectionIndex() < 0 && m_viewer->getItemCount() > 0)
            m_viewer->setSelection(platform::ElementList { m_viewer->getElementAt(0) }, true);
    }

    void dispose() override
    {
        m_subscription.reset();
        AppFormPageBase::dispose();
    }

    // Shows the selected item in the detail sections, or disables them.
    void refreshDetails()
    {
        m_updating = true;
        fillDetails(m_selectedItem.get());
        for (platform::Section *section : detailSections()) {
            if (section)
                section->setEnabled(m_selectedItem != nullptr);
        }
        updateButtons();
        m_updating = false;
    }

    // Remove with rows; Up and Down with a neighbour on that side of the
    // selected row (no selection counts as row -1). Add always.
    void updateButtons()
    {
        if (!m_viewer || !m_buttons[ADD])
            return;
        const int n = m_viewer->getItemCount();
        const int s = m_viewer->getSelectionIndex();
        m_buttons[ADD]->setEnabled(true);
        m_buttons[REMOVE]->setEnabled(n > 0);
        m_buttons[UP]->setEnabled(n >= 2 && s >= 1);
        m_buttons[DOWN]->setEnabled(n >= 2 && s < n - 1);
    }

    void postItemEvent(bool replaced) const
    {
        AppActivator *activator = AppActivator::getDefault();
        if (!activator)
            return;
        QVariantHash properties;
        properties.insert(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND),
            QLatin1String(m_kind.kindName));
        properties.insert(QLatin1String(AppConstants::PROPERTY_ITEMS_REPLACED), replaced);
        activator->getEventAdmin().postEvent({ itemTopic(), properties });
    }

    // The button actions (also what a test calls).
    void addItem()
    {
        std::unique_ptr<Wizard> wizard = createWizard();
        platform::WizardDialog dialog(shell(), wizard.get());
        if (dialog.open() != platform::Dialog::OK || !wizard->getResult())
            return;
        std::shared_ptr<Item> item = wizard->getResult();
        m_maxSuffix += 1;
        item->setText(AppConstants::translated(m_kind.namePrefix) + QLatin1Char('_')
            + QString::number(m_record->getId().value_or(0))
            + QLatin1String(AppConstants::ITEM_NAME_NUMBER) + QString::number(m_maxSuffix));
        item->setParentId(m_record->getId());
        item->setPosition(m_viewer->getItemCount() + 1);
        if (!list()) {
            auto created = std::make_shared<std::vector<std::shared_ptr<Item>>>();
            created->reserve(10);
            ((*m_record).*m_kind.set)(std::move(created));
        }
        list()->push_back(item);
        m_viewer->refresh();
        m_viewer->setSelection(platform::ElementList { item }, true);
        m_viewer->getTable()->setFocus();
        m_context->updateDirty();
        postItemEvent(true);
    }

    void removeItem()
    {
        const std::shared_ptr<Item> item = m_selectedItem;
        if (!item || !list())
            return;
        if (!platform::DialogService::instance().openQuestion(shell(), removeTitle(),
                removeQuestion().arg(item->getText().value_or(QString()))))
            return;
        List items = list();
        items->erase(std::remove(items->begin(), items->end(), item), items->end());
        if (items->empty())
            ((*m_record).*m_kind.set)(nullptr);
        m_viewer->refresh();
        ChildListPositions::renumber(ChildListPositions::rowsOf(*m_viewer));
        m_viewer->refresh();
        if (m_viewer->getItemCount() > 0)
            m_viewer->setSelection(platform::ElementList { m_viewer->getElementAt(0) }, true);
        else
            setSelectionNone();
        m_viewer->getTable()->setFocus();
        m_context->updateDirty();
        postItemEvent(true);
    }

    // by: -1 up, 1 down.
    void moveItem(int by)
    {
        if (!m_selectedItem || !m_viewer)
            return;
        const int row = m_viewer->getSelectionIndex();
        const int neighbourRow = row + by;
        if (row < 0 || neighbourRow < 0 || neighbourRow >= m_viewer->getItemCount())
            return;
        ChildListPositions::swapRows(ChildListPositions::rowsOf(*m_viewer), row, neighbourRow);
        m_viewer->refresh();
        m_viewer->setSelection(platform::ElementList { m_selectedItem }, true);
        m_viewer->getTable()->setFocus();
        updateButtons();
        m_context->updateDirty();
        postItemEvent(false);
    }

protected:
    PositionedItemListPage(platform::FormEditor *editor, RecordQueryHelper *context,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener, const char *pageId, const QString &title,
        ListKind kind)
        : AppFormPageBase(editor, QString::fromLatin1(pageId), title)
        , m_context(context)
        , m_record(context->getWorking())
        , m_keyListener(keyListener)
        , m_mouseListener(mouseListener)
        , m_focusListener(focusListener)
        , m_kind(kind)
    {
        if (const List &items = list()) {
            for (const auto &item : *items) {
                const std::optional<int> number
                    = item ? ItemNameNumber::trailing(item->getText().value_or(QString()))
                           : std::nullopt;
                if (number && *number > m_maxSuffix)
                    m_maxSuffix = *number;
            }
        }
        if (AppActivator *activator = AppActivator::getDefault()) {
            m_subscription = activator->getEventAdmin().subscribe(
                itemTopic(), [this](const platform::Event &) {
                    if (m_viewer)
                        m_viewer->refresh();
                });
        }
    }

    // The wizard that makes a new item of the list.
    virtual std::unique_ptr<Wizard> createWizard() const = 0;
    // Builds the sections that show the selected item, after the list section.
    virtual void createDetailSections(platform::ManagedForm *managedForm) = 0;
    // The sections refreshDetails enables while an item is selected.
    virtual std::vector<platform::Section *> detailSections() const = 0;
    // Shows the item (null: none) in the detail controls.
    virtual void fillDetails(const Item *item) = 0;
    virtual QString formText() const = 0;
    virtual QString listTitle() const = 0;
    virtual QString listDescription() const = 0;
    virtual QString removeTitle() const = 0;
    // "%1" is the item's name.
    virtual QString removeQuestion() const = 0;

    void createFormContent(platform::ManagedForm *managedForm) override
    {
        platform::ScrolledForm *form = managedForm->getForm();
        managedForm->getToolkit().decorateFormHeading(form);
        form->setText(formText());
        auto *columns = new platform::ColumnLayout(form->getBody(), 2, 2);
        columns->setColumnSpacing(10, 10);
        columns->setMargins(0, 10, 5, 10);
        createListSection(managedForm);
        createDetailSections(managedForm);
        refreshDetails();
    }

    // Gives the field the editor's text-state listeners.
    void listenTo(QWidget *field)
    {
        RecordPageFields::attachShared(field, m_keyListener, m_mouseListener, m_focusListener);
    }

    QWidget *shell() const { return getPartControl() ? getPartControl()->window() : nullptr; }

private:
    const List &list() const { return ((*m_record).*m_kind.get)(); }

    void setSelectionNone()
    {
        m_selectedItem.reset();
        refreshDetails();
    }

    void createListSection(platform::ManagedForm *managedForm)
    {
        using platform::GridData;
        m_listSection = createSection(managedForm, listTitle(), listDescription());
        QWidget *client = m_listSection->getClient();
        auto *grid = new platform::GridLayout(client, 2);

        m_viewer = new platform::TableViewer(client);
        QTableView *table = m_viewer->getTable();
        table->setObjectName(QStringLiteral("itemTable"));
        GridData tableData(GridData::FILL_HORIZONTAL);
        tableData.heightHint = LIST_HEIGHT;
        grid->addWidget(table, tableData);
        m_viewer->setHeaderVisible(false);
        m_viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
        m_viewer->setLabelProvider(
            EntityLabelProvider::of(&Item::getText, QLatin1String(m_kind.imageKey)));
        m_viewer->setComparator(std::make_shared<ItemPositionSorter>());
        m_viewer->setInput(std::make_shared<platform::ListInput>([record = m_record, kind = m_kind] {
            platform::ElementList elements;
            if (const List &items = ((*record).*kind.get)())
                elements.assign(items->begin(), items->end());
            return elements;
        }));
        QObject::connect(m_viewer, &platform::StructuredViewer::selectionChanged, this, [this] {
            platform::SafeRunner::run("Item selection", [this] {
                const platform::ElementList selected = m_viewer->getSelectedElements();
                m_selectedItem
                    = selected.empty() ? nullptr : std::dynamic_pointer_cast<Item>(selected.front());
                refreshDetails();
            });
        });

        std::vector<QPushButton *> buttons;
        QWidget *box = platform::FormControlHelper::createButtonBox(client,
            { AppConstants::translated(AppConstants::BUTTON_ADD) + QStringLiteral("..."),
                AppConstants::translated(AppConstants::BUTTON_REMOVE),
                AppConstants::translated(AppConstants::BUTTON_UP),
                AppConstants::translated(AppConstants::BUTTON_DOWN) },
            buttons, true);
        platform::setLayoutData(box, GridData(GridData::VERTICAL_ALIGN_BEGINNING));
        const char *names[] = { "addButton", "removeButton", "upButton", "downButton" };
        for (std::size_t i = 0; i < m_buttons.size() && i < buttons.size(); ++i) {
            m_buttons[i] = buttons[i];
            buttons[i]->setObjectName(QLatin1String(names[i]));
        }
        QObject::connect(m_buttons[ADD], &QPushButton::clicked, this,
            [this] { platform::SafeRunner::run("Adding an item", [this] { addItem(); }); });
        QObject::connect(m_buttons[REMOVE], &QPushButton::clicked, this,
            [this] { platform::SafeRunner::run("Removing an item", [this] { removeItem(); }); });
        QObject::connect(m_buttons[UP], &QPushButton::clicked, this,
            [this] { platform::SafeRunner::run("Moving an item", [this] { moveItem(-1); }); });
        QObject::connect(m_buttons[DOWN], &QPushButton::clicked, this,
            [this] { platform::SafeRunner::run("Moving an item", [this] { moveItem(1); }); });
    }

    static constexpr int LIST_HEIGHT = 300;

    RecordQueryHelper *m_context;
    std::shared_ptr<EntryRecord> m_record;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    ListKind m_kind;
    platform::EventSubscription m_subscription;
    std::shared_ptr<Item> m_selectedItem;
    int m_maxSuffix = 0;
    bool m_updating = false;
    QPointer<QWidget> m_overrideFocus;
    QPointer<platform::Section> m_listSection;
    QPointer<platform::TableViewer> m_viewer;
    std::array<QPointer<QPushButton>, 4> m_buttons;
};

} // namespace quillmere
