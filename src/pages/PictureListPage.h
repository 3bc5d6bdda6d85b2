/*
 * Keeps an ordered list of pictures in step between a record, a table and the detail fields. The
 * template reaches the list only through the functions in Kind, so one page class serves different
 * owners and items. Add, remove and move share one path: change the record, refresh the viewer,
 * set the selection, run the dirty callback, announce the change. Selection travels from the
 * viewer into m_selected and on to showSelected, which fills the fields while m_updating silences
 * their handlers.
 */
#pragma once

#include "core/AppActivator.h"
#include "editors/AppFormPageBase.h"
#include "editors/PictureViewerDialog.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "model/AppConstants.h"
#include "model/ImageRecord.h"
#include "pages/ChildListPositions.h"
#include "pages/EntityLabelProvider.h"
#include "pages/ItemPositionSorter.h"
#include "pages/LookupNoteText.h"
#include "pages/PictureFile.h"
#include "pages/RecordPageFields.h"
#include "pages/SharedTextTable.h"
#include "platform/base/EventAdmin.h"
#include "platform/base/JavaText.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/forms/TableWrapData.h"
#include "platform/ui/forms/TableWrapLayout.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/workbench/SafeRunner.h"
#include "wizards/NewDetailEntryWizardA.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <cstdint>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quillmere {

// The frame of the editor pages that keep an ordered list of pictures of the
// record they edit: a list section with Add, Remove, Up, Down and View All,
// and a details section with the selected picture's preview, name and
// description, hidden while nothing is selected.
//
// Positions stay 1..n in the order shown: a removal renumbers the rest, a
// move swaps the positions of the selected item and its neighbour. A new
// picture comes from the picture wizard and is appended. Every edit goes
// straight into the working copy and runs the editor's dirty test; every
// change of the list is announced at once on the record's item topic with the
// list's kind (replaced: true for an add or a removal, false for a move).
// View All shows the pictures in the order of the table, from the selected
// one, as copies that hold only the id and any file bytes.
template<typename Owner, typename Item>
class PictureListPage : public AppFormPageBase
{
public:
    using List = RecordList<Item>;

    // What a page is made of, beside its record.
    struct Kind
    {
        // Must hand out the record's own list, not a copy, because addPicture and removePicture
        // change the vector in place. Null stands for no list.
        std::function<List(const Owner &)> get;
        // Called with a new list before the first picture is added and with null once the last one
        // is removed.
        std::function<void(Owner &, List)> set;
        // A new item holding the picture for the owner at the position.
        std::function<std::shared_ptr<Item>(std::shared_ptr<ImageRecord>, const Owner &, int)> make;
        // "<Class>/" of the item topic.
        const char *ownerTopic;
        // Sent along with every item event, so a receiver can tell which of the owner's lists has
        // changed.
        const char *itemsKind;
        // Fit the preview into the picture size (else: its longer side at the
        // picture width).
        bool fitPreview;
        QString formText;
        QString listTitle;
        QString listDescription;
        QString detailsTitle;
        QString detailsDescription;
        // Given without a colon; createDetailsSection appends it.
        QString descriptionCaption;
    };

    // The values index m_buttons and must match the order of the labels and object names in
    // createListSection. A new or moved value needs the same change there and in the array's size.
    enum Button { ADD, REMOVE, UP, DOWN, VIEW };

    static constexpr int NAME_LIMIT = 80;
    static constexpr int LIST_HEIGHT = 400;
    static constexpr int DESCRIPTION_HEIGHT = 100;

    const std::shared_ptr<Owner> &getRecord() const { return m_record; }
    const std::shared_ptr<Item> &getSelectedItem() const { return m_selected; }
    // Null until createListSection has run.
    platform::TableViewer *getViewer() const { return m_viewer; }
    QPushButton *getButton(Button button) const
    {
        return m_buttons[static_cast<std::size_t>(button)];
    }
    platform::Section *getDetailsSection() const { return m_detailsSection; }
    QLabel *getPreviewLabel() const { return m_previewLabel; }
    QLineEdit *getNameText() const { return m_nameText; }
    QPlainTextEdit *getDescriptionText() const { return m_descriptionText; }

    QString itemTopic() const
    {
        // For id 7 the topic ends in "7", for a record without an id in "null". It is built anew
        // for each event, so an id assigned later is picked up.
        const auto id = m_record->getId();
        return QLatin1String(AppConstants::TOPIC_ITEMS_PREFIX) + QLatin1String(m_kind.ownerTopic)
            + (id ? QString::number(*id) : QStringLiteral("null"));
    }

    // The table takes the focus; with rows but none selected, the first row
    // is selected and shown.
    void setFocus() override
    {
        AppFormPageBase::setFocus();
        if (!m_viewer)
            return;
        m_viewer->getTable()->setFocus();
        // An existing selection is left alone. Selecting the first row also fills the details,
        // through the viewer's selectionChanged handler.
        if (m_viewer->getSelectionIndex() < 0 && m_viewer->getItemCount() > 0)
            m_viewer->setSelection(platform::ElementList { m_viewer->getElementAt(0) }, true);
    }

    void dispose() override
    {
        // The subscribed handler captures this page, so it is released before the base class
        // disposes of the page.
        m_subscription.reset();
        AppFormPageBase::dispose();
    }

    // Reads the list again into the table and shows the selection.
    void refreshList()
    {
        // The refresh topic can fire before the form content exists; there is no table to refresh
        // then.
        if (!m_viewer)
            return;
        m_viewer->refresh();
        showSelected();
    }

    // The actions call this last, when record, table and selection agree, so a receiver that reads
    // the list finds the finished state.
    void sendItemsChanged(bool replaced) const
    {
        AppActivator *activator = AppActivator::getDefault();
        if (!activator)
            return;
        QVariantHash properties;
        properties.insert(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND),
            QLatin1String(m_kind.itemsKind));
        properties.insert(QLatin1String(AppConstants::PROPERTY_ITEMS_REPLACED), replaced);
        activator->getEventAdmin().sendEvent({ itemTopic(), properties });
    }

    // The button actions (also what a test calls).
    void addPicture()
    {
        NewDetailEntryWizardA wizard(true);
        // A cancelled wizard, or one without a result, leaves the record untouched.
        if (!wizard.open(shell()) || !wizard.getResult())
            return;
        // The position is one past the rows shown: with three rows the new item gets 4. It is
        // taken before the item enters the list.
        std::shared_ptr<Item> item = m_kind.make(wizard.getResult(), *m_record, rows().size() + 1);
        // A record without pictures may hold no list at all. A new one is stored first, so that
        // list() below returns it and not null.
        if (!list()) {
            auto created = std::make_shared<std::vector<std::shared_ptr<Item>>>();
            created->reserve(10);
            m_kind.set(*m_record, std::move(created));
        }
        list()->push_back(item);
        m_viewer->refresh();
        // Comes after the refresh, because the new item has no row before it. The selection
        // handler then makes it m_selected and fills the details.
        m_viewer->setSelection(platform::ElementList { item }, true);
        m_viewer->getTable()->setFocus();
        m_updateDirty();
        sendItemsChanged(true);
    }

    void removePicture()
    {
        // A copy of the pointer keeps the item alive and fixed, while m_selected may change as the
        // selection moves.
        const std::shared_ptr<Item> item = m_selected;
        if (!item || !list())
            return;
        if (!platform::DialogService::instance().openConfirm(shell(),
                AppConstants::translated(AppConstants::REMOVE_PICTURE_TITLE),
                AppConstants::translated(AppConstants::REMOVE_PICTURE_QUESTION)))
            return;
        // Copies the shared pointer, not the vector, so the erase below works on the record's own
        // list.
        List items = list();
        // Compares by identity: another picture with the same name or contents stays.
        items->erase(std::remove_if(items->begin(), items->end(),
                         [&item](const std::shared_ptr<Item> &child) { return child == item; }),
            items->end());
        // The table is not refreshed yet, so its rows still include the removed item, which is
        // passed along with them. After removing the second of three, the others hold 1 and 2.
        ChildListPositions::renumber<Item>(ChildListPositions::rowsOf(*m_viewer), item);
        // Returns the record to having no list, the state addPicture starts from; the table's
        // input treats null as empty.
        if (items->empty())
            m_kind.set(*m_record, nullptr);
        m_viewer->refresh();
        if (m_viewer->getItemCount() > 0) {
            m_viewer->setSelection(platform::ElementList { m_viewer->getElementAt(0) }, true);
        } else {
            // With no row left to select, the selection is cleared by hand and showSelected hides
            // the details.
            m_selected.reset();
            showSelected();
        }
        m_viewer->getTable()->setFocus();
        m_updateDirty();
        sendItemsChanged(true);
    }

    // by: -1 up, 1 down.
    void movePicture(int by)
    {
        if (!m_selected || !m_viewer)
            return;
        const int row = m_viewer->getSelectionIndex();
        const int neighbour = row + by;
        // Moving row 0 up gives neighbour -1, and moving row 2 of three down gives 3; both stop
        // here without touching the record or sending an event.
        if (row < 0 || neighbour < 0 || neighbour >= m_viewer->getItemCount())
            return;
        // Works on the rows as shown, not on the record's vector. The refresh then sorts by
        // position, which puts the two items in their new order.
        ChildListPositions::swapRows<Item>(ChildListPositions::rowsOf(*m_viewer), row, neighbour);
        m_viewer->refresh();
        // The same item stays selected and the details already show it. Skipping showSelected
        // spares decoding the preview and resetting the text fields.
        m_skipNextShow = true;
        m_viewer->setSelection(platform::ElementList { m_selected }, true);
        m_skipNextShow = false;
        m_viewer->getTable()->setFocus();
        // The item is unchanged but its row is not: after reaching the top, Up has to be disabled
        // and Down enabled.
        updateButtons();
        m_updateDirty();
        sendItemsChanged(false);
    }

    void viewPictures() const
    {
        if (!list())
            return;
        PictureViewerDialog::Pictures pictures;
        // An index into pictures, not a table row, since items without an image are left out. With
        // rows A, B without an image, and C selected, start is 1.
        int start = 0;
        for (const auto &row : rows()) {
            if (row == m_selected)
                start = int(pictures.size());
            if (const auto image = row->getImage())
                pictures.push_back(PictureViewerDialog::viewingCopy(*image));
        }
        PictureViewerDialog::view(shell(),
            AppConstants::translated(AppConstants::PICTURE_VIEWER_TITLE), std::move(pictures), start);
    }

    // Remove and View with rows; Up and Down with a neighbour on that side of
    // the selected row; Add always.
    void updateButtons()
    {
        // While the form is being built the viewer exists before its buttons, so both are tested.
        if (!m_viewer || !m_buttons[ADD])
            return;
        const int n = m_viewer->getItemCount();
        const int s = m_viewer->getSelectionIndex();
        m_buttons[ADD]->setEnabled(true);
        m_buttons[REMOVE]->setEnabled(n > 0);
        // With three rows, row 0 allows only Down, row 1 both and row 2 only Up. Without a
        // selection s is -1 and both are off.
        m_buttons[UP]->setEnabled(n >= 2 && s >= 1);
        m_buttons[DOWN]->setEnabled(n >= 2 && s >= 0 && s < n - 1);
        m_buttons[VIEW]->setEnabled(n > 0);
    }

protected:
    // refreshTopic: a topic on which the page reads its list again and
    // announces it; empty for none.
    PictureListPage(platform::FormEditor *editor, const char *pageId, const QString &title,
        std::shared_ptr<Owner> record, std::function<void()> updateDirty,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener, Kind kind, const QString &refreshTopic = {})
        : AppFormPageBase(editor, QString::fromLatin1(pageId), title)
        , m_record(std::move(record))
        , m_updateDirty(std::move(updateDirty))
        , m_keyListener(keyListener)
        , m_mouseListener(mouseListener)
        , m_focusListener(focusListener)
        , m_kind(std::move(kind))
        , m_pictureWidth(AppActivator::getDefault()->getPictureWidth())
        , m_pictureHeight(AppActivator::getDefault()->getPictureHeight())
    {
        // The handler announces on the page's own item topic, so refreshTopic must be a different
        // one, or the handler would be triggered by its own event.
        if (!refreshTopic.isEmpty()) {
            m_subscription = AppActivator::getDefault()->getEventAdmin().subscribe(
                refreshTopic, [this](const platform::Event &) {
                    refreshList();
                    // Sent as false, like a move, because this page has neither added nor removed
                    // an item.
                    sendItemsChanged(false);
                });
        }
    }

    void createFormContent(platform::ManagedForm *managedForm) override
    {
        platform::ScrolledForm *form = managedForm->getForm();
        managedForm->getToolkit().decorateFormHeading(form);
        form->setText(m_kind.formText);
        auto *columns = new platform::ColumnLayout(form->getBody(), 1, 2);
        columns->setColumnSpacing(10, 10);
        columns->setMargins(0, 10, 5, 10);
        createListSection(managedForm);
        createDetailsSection(managedForm);
        // Selecting waits until both sections exist, so the handler can fill the details. An empty
        // table sends no selection, so showSelected is called directly to hide them.
        if (m_viewer->getItemCount() > 0)
            m_viewer->setSelection(platform::ElementList { m_viewer->getElementAt(0) }, true);
        else
            showSelected();
    }

    // Called for the name field after the page's own listener.
    virtual void nameFieldCreated(QLineEdit *) { }

    // The window the dialogs open over; null while the page has no part control.
    QWidget *shell() const { return getPartControl() ? getPartControl()->window() : nullptr; }

private:
    // Read through the getter every time, so a list that set has just stored or dropped is seen at
    // once.
    List list() const { return m_kind.get(*m_record); }

    // The items in the order of the table.
    std::vector<std::shared_ptr<Item>> rows() const
    {
        std::vector<std::shared_ptr<Item>> shown;
        // A missing viewer yields an empty result, and elements that are not an Item are passed
        // over.
        for (int row = 0; m_viewer && row < m_viewer->getItemCount(); ++row)
            if (auto item = std::dynamic_pointer_cast<Item>(m_viewer->getElementAt(row)))
                shown.push_back(std::move(item));
        return shown;
    }

    void showSelected()
    {
        // The list section is built first, so a selection can arrive before the detail controls
        // exist.
        if (m_skipNextShow || !m_detailsSection)
            return;
        // Filling the fields emits textChanged; the flag stops those handlers from writing the
        // texts back and running the dirty test.
        m_updating = true;
        const std::shared_ptr<ImageRecord> image = m_selected ? m_selected->getImage() : nullptr;
        // With nothing selected the fields keep their old contents, which is harmless because the
        // section is hidden below.
        if (m_selected) {
            showPreview(image);
            m_nameText->setText(image ? image->getName().value_or(QString()) : QString());
            m_descriptionText->setPlainText(
                image && image->getLookupItem()
                    ? image->getLookupItem()->getName().value_or(QString())
                    : QString());
        }
        // An item can lack an image: the section is then shown with the placeholder and empty,
        // disabled fields.
        m_nameText->setEnabled(image != nullptr);
        m_descriptionText->setEnabled(image != nullptr);
        m_detailsSection->setVisible(m_selected != nullptr);
        updateButtons();
        m_updating = false;
    }

    void showPreview(const std::shared_ptr<ImageRecord> &image)
    {
        const QImage decoded
            = PictureFile::decodeStored(image ? image->getScaledImageData() : std::nullopt);
        if (decoded.isNull()) {
            m_previewLabel->setPixmap(m_placeholder);
            return;
        }
        // fitPreview keeps the preview within width and height. Otherwise only the longer side
        // counts: at a picture width of 300, a 600 by 1200 copy is shown at 150 by 300.
        const QSize size = m_kind.fitPreview
            ? PictureViewerDialog::fittedSize(decoded.size(), { m_pictureWidth, m_pictureHeight })
            : PictureFile::truncatedToLongSide(decoded.size(), m_pictureWidth);
        // The size already carries the proportions, so Qt is told to use it exactly and not to
        // work out its own.
        m_previewLabel->setPixmap(QPixmap::fromImage(
            decoded.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }

    void listenTo(QWidget *field)
    {
        RecordPageFields::attachShared(field, m_keyListener, m_mouseListener, m_focusListener);
    }

    void createListSection(platform::ManagedForm *managedForm)
    {
        using platform::GridData;
        platform::Section *section
            = createSection(managedForm, m_kind.listTitle, m_kind.listDescription);
        QWidget *client = section->getClient();
        auto *grid = new platform::GridLayout(client, 2);

        m_viewer = new platform::TableViewer(client);
        QTableView *table = m_viewer->getTable();
        table->setObjectName(QStringLiteral("pictureTable"));
        GridData tableData(GridData::FILL_HORIZONTAL);
        tableData.heightHint = LIST_HEIGHT;
        grid->addWidget(table, tableData);
        m_viewer->setHeaderVisible(false);
        m_viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
        m_viewer->setLabelProvider(std::make_shared<EntityLabelProvider>(
            [](const platform::ObjectPtr &element) {
                // An element of another type, an item without an image and an image without a name
                // all give an empty label.
                const auto *item = dynamic_cast<const Item *>(element.get());
                const auto image = item ? item->getImage() : nullptr;
                return image ? image->getName().value_or(QString()) : QString();
            },
            QLatin1String(SharedTextTable::IMAGE_PICTURE)));
        // Rows follow the items' positions, not their order in the vector; movePicture relies on
        // this.
        m_viewer->setComparator(ItemPositionSorter::of<Item>());
        // The input reads the list through the getter rather than holding a snapshot, so a viewer
        // refresh picks up changes. The lambda owns copies of the record pointer and getter and
        // does not depend on the page.
        m_viewer->setInput(
            std::make_shared<platform::ListInput>([record = m_record, get = m_kind.get] {
                platform::ElementList elements;
                if (const List items = get(*record))
                    elements.assign(items->begin(), items->end());
                return elements;
            }));
        QObject::connect(m_viewer, &platform::StructuredViewer::selectionChanged, this, [this] {
            platform::SafeRunner::run("Picture selection", [this] {
                const platform::ElementList selected = m_viewer->getSelectedElements();
                // Only the first selected element counts; an empty selection or an element of
                // another type clears m_selected.
                m_selected
                    = selected.empty() ? nullptr : std::dynamic_pointer_cast<Item>(selected.front());
                showSelected();
                // Needed even though showSelected does the same, because showSelected returns
                // early during a move and while the details section is missing.
                updateButtons();
            });
        });

        std::vector<QPushButton *> buttons;
        QWidget *box = platform::FormControlHelper::createButtonBox(client,
            { AppConstants::translated(AppConstants::BUTTON_ADD) + QStringLiteral("..."),
                AppConstants::translated(AppConstants::BUTTON_REMOVE),
                AppConstants::translated(AppConstants::BUTTON_UP),
                AppConstants::translated(AppConstants::BUTTON_DOWN),
                AppConstants::translated(AppConstants::BUTTON_VIEW_ALL) },
            buttons, true);
        platform::setLayoutData(box, GridData(GridData::VERTICAL_ALIGN_BEGINNING));
        // Listed in the order of Button, like the labels above, since the loop matches them by
        // index.
        const char *names[] = { "addButton", "removeButton", "upButton", "downButton", "viewButton" };
        for (std::size_t i = 0; i < m_buttons.size() && i < buttons.size(); ++i) {
            m_buttons[i] = buttons[i];
            buttons[i]->setObjectName(QLatin1String(names[i]));
        }
        QObject::connect(m_buttons[ADD], &QPushButton::clicked, this,
            [this] { platform::SafeRunner::run("Adding a picture", [this] { addPicture(); }); });
        QObject::connect(m_buttons[REMOVE], &QPushButton::clicked, this, [this] {
            platform::SafeRunner::run("Removing a picture", [this] { removePicture(); });
        });
        QObject::connect(m_buttons[UP], &QPushButton::clicked, this,
            [this] { platform::SafeRunner::run("Moving a picture", [this] { movePicture(-1); }); });
        QObject::connect(m_buttons[DOWN], &QPushButton::clicked, this,
            [this] { platform::SafeRunner::run("Moving a picture", [this] { movePicture(1); }); });
        QObject::connect(m_buttons[VIEW], &QPushButton::clicked, this,
            [this] { platform::SafeRunner::run("Viewing pictures", [this] { viewPictures(); }); });
    }

    void createDetailsSection(platform::ManagedForm *managedForm)
    {
        using platform::TableWrapData;
        platform::FormToolkit &toolkit = managedForm->getToolkit();
        // From here on showSelected no longer returns early, so the selection must not change
        // until the fields below have been created.
        m_detailsSection
            = createSection(managedForm, m_kind.detailsTitle, m_kind.detailsDescription);
        QWidget *client = m_detailsSection->getClient();
        auto *wrap = new platform::TableWrapLayout(client, 1);
        wrap->setTopMargin(10);
        wrap->setVerticalSpacing(8);

        // Made once at the full picture size and kept, since showPreview returns to it for any
        // picture without a usable stored copy.
        m_placeholder = PictureFile::placeholder({ m_pictureWidth, m_pictureHeight });
        TableWrapData previewData(TableWrapData::FILL, TableWrapData::TOP);
        previewData.grabHorizontal = true;
        m_previewLabel = toolkit.createLabel(client, QString(), previewData);
        m_previewLabel->setObjectName(QStringLiteral("previewLabel"));
        m_previewLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_previewLabel->setPixmap(m_placeholder);

        TableWrapData fieldData(TableWrapData::FILL_GRAB, TableWrapData::TOP);
        m_nameText = toolkit.createText(client, QString(), fieldData);
        m_nameText->setObjectName(QStringLiteral("nameText"));
        m_nameText->setMaxLength(NAME_LIMIT);
        QObject::connect(m_nameText, &QLineEdit::textChanged, this, [this](const QString &text) {
            // Skips changes made by showSelected and items that have no image to hold a name.
            if (m_updating || !m_selected || !m_selected->getImage())
                return;
            // " Lake " is stored as "Lake", while blank text removes the name altogether.
            const QString value = platform::JavaText::trim(text);
            m_selected->getImage()->setName(
                value.isEmpty() ? std::nullopt : std::optional<QString>(value));
            // The table shows the name as the row's label, so this row is refreshed with every
            // change of the text.
            m_viewer->refresh(m_selected);
            m_updateDirty();
        });
        // Comes after the connect above. Qt calls slots in the order of connection, so a
        // textChanged listener added by a subclass finds the record already updated.
        nameFieldCreated(m_nameText);
        listenTo(m_nameText);

        toolkit.createLabel(client, m_kind.descriptionCaption + QLatin1Char(':'));
        TableWrapData descriptionData(TableWrapData::FILL_GRAB, TableWrapData::TOP);
        descriptionData.heightHint = DESCRIPTION_HEIGHT;
        m_descriptionText = toolkit.createMultiLineText(client, QString(), descriptionData);
        m_descriptionText->setObjectName(QStringLiteral("descriptionText"));
        m_descriptionText->setTabChangesFocus(true);
        QObject::connect(m_descriptionText, &QPlainTextEdit::textChanged, this, [this] {
            if (m_updating || !m_selected || !m_selected->getImage())
                return;
            // The present note is handed over with the full text, and the result, which may be
            // null, takes its place.
            const auto image = m_selected->getImage();
            image->setLookupItem(
                noteForText(image->getLookupItem(), m_descriptionText->toPlainText()));
            m_updateDirty();
        });
        listenTo(m_descriptionText);
    }

    std::shared_ptr<Owner> m_record;
    std::function<void()> m_updateDirty;
    // The listeners are not owned here; QPointer turns null if one of them is destroyed first.
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    Kind m_kind;
    // Width and height are read once, in the constructor, so a later change of the setting does
    // not reach an open page.
    int m_pictureWidth;
    int m_pictureHeight;
    platform::EventSubscription m_subscription;
    // Follows the table's selection through the handler in createListSection; apart from that only
    // removePicture resets it, when the table becomes empty.
    std::shared_ptr<Item> m_selected;
    // True only while showSelected fills the fields.
    bool m_updating = false;
    // True only while movePicture selects the moved item again.
    bool m_skipNextShow = false;
    QPixmap m_placeholder;
    // This and the control pointers below turn null when Qt deletes the widgets, so the null tests
    // also hold after the form is gone.
    QPointer<platform::TableViewer> m_viewer;
    std::array<QPointer<QPushButton>, 5> m_buttons;
    QPointer<platform::Section> m_detailsSection;
    QPointer<QLabel> m_previewLabel;
    QPointer<QLineEdit> m_nameText;
    QPointer<QPlainTextEdit> m_descriptionText;
};

} // namespace quillmere
