#include "pages/EntryViewersPage.h"

#include "core/AppActivator.h"
#include "core/LookupGroupMemberGroupIndex.h"
#include "core/RecordRegistry.h"
#include "editors/EditorRecordModel.h"
#include "editors/FixedValueListEditListener.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "editors/ValueListEditListener.h"
#include "model/AppConstants.h"
#include "model/CompositeRecord.h"
#include "model/ImageRecord.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "model/PositionedImageItemC.h"
#include "pages/ChildListPositions.h"
#include "pages/ChoiceListBuilder.h"
#include "pages/CompositeItemsEvent.h"
#include "pages/DelegatingDetailsPage.h"
#include "pages/ImageDataConverter.h"
#include "pages/NoteText.h"
#include "pages/RecordPageFields.h"
#include "pages/OrderedChildListPage.h"
#include "pages/SharedTextTable.h"
#include "pages/SignedDecimalVerifyListener.h"
#include "pages/TreeEditorFifthPage.h"
#include "platform/ui/dialogs/MultiLineTextLimit.h"
#include "platform/ui/forms/BlankRestoreFocusListener.h"
#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FormEditor.h"
#include "platform/ui/forms/FormText.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/PageLinkListener.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/forms/TableWrapData.h"
#include "platform/ui/forms/TableWrapLayout.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/SelectionToModelListener.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/viewers/ViewerSorter.h"
#include "wizards/DigitVerifyListener.h"
#include "workbench/ModelLabelProvider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <cmath>

namespace quillmere {

namespace {

QString amountText(const std::optional<double> &value)
{
    return value && *value != 0.0 ? QString::number(*value, 'g', 15) : QString();
}

} // namespace

EntryViewersPage::EntryViewersPage(platform::FormEditor *editor, EditorRecordModel *model,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : AppFormPageBase(editor, QString::fromLatin1(PAGE_ID), tr("Record"))
    , m_model(model)
    , m_entry(model->getWorkingCopy())
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
    , m_frameWidth(AppActivator::getDefault() ? AppActivator::getDefault()->getPictureWidth() : 300)
    , m_frameHeight(
          AppActivator::getDefault() ? AppActivator::getDefault()->getPictureHeight() : 200)
{
    m_itemsSubscription = CompositeItemsEvent::subscribe(CompositeItemsEvent::topic(*m_entry),
        [this](const platform::Event &event) { itemsChanged(event); });
    m_membersSubscription = CompositeItemsEvent::subscribe(
        QString::fromLatin1(RecordRegistry::TOPIC_LOOKUP_GROUP_MEMBER),
        [this](const platform::Event &) { membersChanged(); });
    m_groupsSubscription = CompositeItemsEvent::subscribe(
        QString::fromLatin1(RecordRegistry::TOPIC_LOOKUP_GROUP),
        [this](const platform::Event &) { groupsChanged(); });
}

EntryViewersPage::~EntryViewersPage() = default;

void EntryViewersPage::dispose()
{
    m_itemsSubscription.reset();
    m_membersSubscription.reset();
    m_groupsSubscription.reset();
    AppFormPageBase::dispose();
}

void EntryViewersPage::createFormContent(platform::ManagedForm *managedForm)
{
    platform::ScrolledForm *form = managedForm->getForm();
    managedForm->getToolkit().decorateFormHeading(form);
    form->setText(tr("Record") + tr(": ") + tr("Fields and Lists"));

    auto *columns = new platform::ColumnLayout(form->getBody(), 2, 2);
    columns->setColumnSpacing(10, 10);
    columns->setMargins(5, 10, 5, 10);

    m_updating = true;
    createDetailsSection(managedForm);
    m_itemsViewerA = createItemsSection(managedForm, tr("Link Items"),
        tr("The record's link items in their order."), QStringLiteral("itemsTableA"),
        tr("Edit the link items"), QString::fromLatin1(OrderedChildListPage::PAGE_ID));
    m_itemsViewerA->setInput(platform::ListInput::of(m_entry->getLinkItems()));
    createImageSection(managedForm);
    m_itemsViewerB = createItemsSection(managedForm, tr("Measure Items"),
        tr("The record's measure items."), QStringLiteral("itemsTableB"),
        tr("Edit the measure items"), QString::fromLatin1(TreeEditorFifthPage::PAGE_ID));
    m_itemsViewerB->setInput(platform::ListInput::of(m_entry->getMeasureItems()));
    m_itemsViewerC = createItemsSection(managedForm, tr("Groups"),
        tr("The record's groups of pictures and records."), QStringLiteral("itemsTableC"),
        tr("Edit the groups"), QString::fromLatin1(DelegatingDetailsPage::PAGE_ID));
    m_itemsViewerC->setInput(platform::ListInput::of(m_entry->getGroups()));
    m_updating = false;
}

void EntryViewersPage::listenTo(QWidget *field)
{
    RecordPageFields::attachShared(field, m_keyListener, m_mouseListener, m_focusListener);
}

QLineEdit *EntryViewersPage::createText(QWidget *client, const char *label, const QString &value,
    const QString &objectName, int span)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = getManagedForm()->getToolkit();
    toolkit.createLabel(client, RecordPageFields::labelText(label));
    GridData data(GridData::FILL_HORIZONTAL);
    data.horizontalSpan = span;
    QLineEdit *field = toolkit.createText(client, value, data);
    field->setObjectName(objectName);
    listenTo(field);
    return field;
}

QPlainTextEdit *EntryViewersPage::createNote(QWidget *client, const char *label,
    const QString &value, const QString &objectName, int maxWidth, int heightHint)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = getManagedForm()->getToolkit();
    GridData labelData;
    labelData.verticalAlignment = GridData::BEGINNING;
    toolkit.createLabel(client, RecordPageFields::labelText(label), labelData);
    GridData holderData(GridData::FILL_HORIZONTAL);
    holderData.horizontalSpan = 4;
    QWidget *holder = toolkit.createComposite(client, holderData);
    auto *wrap = new platform::TableWrapLayout(holder, 1);
    wrap->setMargins(2, 1, 2, 1);
    platform::TableWrapData noteData(platform::TableWrapData::FILL_GRAB);
    noteData.maxWidth = maxWidth;
    noteData.heightHint = heightHint;
    QPlainTextEdit *note = toolkit.createMultiLineText(holder, value, noteData);
    note->setObjectName(objectName);
    listenTo(note);
    return note;
}

platform::ComboViewer *EntryViewersPage::createCombo(
    QWidget *client, const char *label, const QString &objectName)
{
    using platform::GridData;
    getManagedForm()->getToolkit().createLabel(client, RecordPageFields::labelText(label));
    auto *viewer = new platform::ComboViewer(client);
    QComboBox *combo = viewer->getCombo();
    combo->setObjectName(objectName);
    combo->setMaxVisibleItems(15);
    GridData data(GridData::FILL_HORIZONTAL);
    data.horizontalSpan = 3;
    static_cast<platform::GridLayout *>(client->layout())->addWidget(combo, data);
    viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    viewer->setLabelProvider(std::make_shared<ModelLabelProvider>());
    viewer->setComparator(std::make_shared<platform::ViewerSorter>());
    return viewer;
}

void EntryViewersPage::createDetailsSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    platform::Section *section
        = createSection(managedForm, tr("Details"), tr("The record's own fields."));
    QWidget *client = section->getClient();
    auto *grid = new platform::GridLayout(client, 5);
    grid->setMarginTop(10);
    grid->setVerticalSpacing(8);

    // Name: letters and digits only; left blank, it gets the stored name back.
    m_textA = createText(client, AppConstants::LABEL_NAME, m_entry->getName().value_or(QString()),
        QStringLiteral("textA"), 4);
    m_textA->setMaxLength(TEXT_LIMIT);
    m_textA->setValidator(new DigitVerifyListener(true, m_textA));
    EditorRecordModel *model = m_model;
    new platform::BlankRestoreFocusListener(
        m_textA, [model] { return model->getBaseline()->getName().value_or(QString()); }, this);
    connect(m_textA, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_updating)
            return;
        m_entry->setName(RecordPageFields::trimmedOrAbsent(text));
        m_model->updateDirty();
    });

    m_textB = createText(client, AppConstants::LABEL_SECOND_TEXT,
        m_entry->getSecondText().value_or(QString()), QStringLiteral("textB"), 4);
    m_textB->setMaxLength(TEXT_LIMIT);
    connect(m_textB, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_updating)
            return;
        m_entry->setSecondText(RecordPageFields::trimmedOrAbsent(text));
        m_model->updateDirty();
    });

    m_choiceViewerA = createCombo(client, AppConstants::LABEL_GROUP, QStringLiteral("comboA"));
    QPushButton *buttonA = toolkit.createButton(
        client, AppConstants::translated(AppConstants::BUTTON_LIST), GridData(22, 22));
    buttonA->setObjectName(QStringLiteral("listButtonA"));
    buttonA->setToolTip(tr("Edit the list of groups"));
    connect(buttonA, &QPushButton::clicked, this,
        ValueListEditListener(client, std::type_index(typeid(LookupGroup))));
    m_choiceViewerA->setInput(ChildListPositions::inputOf(std::make_shared<
        std::vector<std::shared_ptr<LookupGroup>>>(ChoiceListBuilder::build(
        m_model->getLookup()->getLookupGroupList(), m_entry->getGroup()))));
    if (const auto group = m_entry->getGroup())
        m_choiceViewerA->setSelection(platform::ElementList { group }, true);
    connect(m_choiceViewerA, &platform::StructuredViewer::selectionChanged, this,
        &EntryViewersPage::groupChosen);

    m_choiceViewerB
        = createCombo(client, AppConstants::LABEL_GROUP_MEMBER, QStringLiteral("comboB"));
    QPushButton *buttonB = toolkit.createButton(
        client, AppConstants::translated(AppConstants::BUTTON_LIST), GridData(22, 22));
    buttonB->setObjectName(QStringLiteral("listButtonB"));
    buttonB->setToolTip(tr("Edit the members of the group"));
    connect(buttonB, &QPushButton::clicked, this,
        FixedValueListEditListener(client, [this] { return chosenGroup(); }));
    fillMembers();
    if (const auto member = m_entry->getGroupMember())
        m_choiceViewerB->setSelection(platform::ElementList { member }, true);
    platform::SelectionToModelListener::of<LookupGroupMember>(
        m_choiceViewerB,
        [this](const std::shared_ptr<LookupGroupMember> &member) {
            if (!m_updating)
                m_entry->setGroupMember(member);
        },
        [this] {
            if (!m_updating)
                m_model->updateDirty();
        },
        this);

    const auto amount = [this, client, &toolkit](const char *label, const std::optional<double> &value,
                            const QString &objectName, int indent) {
        GridData labelData;
        labelData.horizontalIndent = indent;
        toolkit.createLabel(client, RecordPageFields::labelText(label), labelData);
        GridData data;
        data.widthHint = 100;
        QLineEdit *field = toolkit.createText(client, amountText(value), data);
        field->setObjectName(objectName);
        field->setMaxLength(AMOUNT_LIMIT);
        field->setValidator(new SignedDecimalVerifyListener(field));
        listenTo(field);
        return field;
    };
    m_amountA = amount(AppConstants::LABEL_FIRST_VALUE, m_entry->getFirstValue(),
        QStringLiteral("amountA"), 0);
    m_amountB = amount(AppConstants::LABEL_SECOND_VALUE, m_entry->getSecondValue(),
        QStringLiteral("amountB"), 20);
    toolkit.createLabel(client, QString());
    connect(m_amountA, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_updating || text.trimmed() == QLatin1String("-"))
            return;
        m_entry->setFirstValue(SignedDecimalVerifyListener::valueOf(text));
        m_model->updateDirty();
    });
    connect(m_amountB, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_updating || text.trimmed() == QLatin1String("-"))
            return;
        m_entry->setSecondValue(SignedDecimalVerifyListener::valueOf(text));
        m_model->updateDirty();
    });

    m_noteA = createNote(client, AppConstants::LABEL_NOTE,
        NoteText::shown(m_entry->getLookupItem()), QStringLiteral("noteA"), 100, 120);
    connect(m_noteA, &QPlainTextEdit::textChanged, this, [this] {
        if (m_updating)
            return;
        NoteText::apply(*m_entry, m_noteA->toPlainText());
        m_model->updateDirty();
    });
    m_noteB = createNote(client, AppConstants::LABEL_TEXT_C,
        m_entry->getThirdText().value_or(QString()), QStringLiteral("noteB"), 350, 55);
    platform::MultiLineTextLimit::apply(m_noteB, NOTE_LIMIT);
    connect(m_noteB, &QPlainTextEdit::textChanged, this, [this] {
        if (m_updating)
            return;
        m_entry->setThirdText(RecordPageFields::trimmedOrAbsent(m_noteB->toPlainText()));
        m_model->updateDirty();
    });
    m_noteC = createNote(client, AppConstants::LABEL_TEXT_D,
        m_entry->getFourthText().value_or(QString()), QStringLiteral("noteC"), 350, 55);
    platform::MultiLineTextLimit::apply(m_noteC, NOTE_LIMIT);
    connect(m_noteC, &QPlainTextEdit::textChanged, this, [this] {
        if (m_updating)
            return;
        m_entry->setFourthText(RecordPageFields::trimmedOrAbsent(m_noteC->toPlainText()));
        m_model->updateDirty();
    });

    toolkit.createLabel(client, QString());
    GridData flagData;
    flagData.horizontalSpan = 2;
    m_flagA = toolkit.createCheckBox(
        client, AppConstants::translated(AppConstants::LABEL_FLAG_A), flagData);
    m_flagA->setObjectName(QStringLiteral("flagA"));
    m_flagA->setChecked(m_entry->getFirstFlag());
    m_flagB = toolkit.createCheckBox(
        client, AppConstants::translated(AppConstants::LABEL_FLAG_B), flagData);
    m_flagB->setObjectName(QStringLiteral("flagB"));
    m_flagB->setChecked(m_entry->getSecondFlag());
    connect(m_flagA, &QCheckBox::toggled, this, [this](bool checked) {
        if (m_updating)
            return;
        m_entry->setFirstFlag(checked);
        m_model->updateDirty();
    });
    connect(m_flagB, &QCheckBox::toggled, this, [this](bool checked) {
        if (m_updating)
            return;
        m_entry->setSecondFlag(checked);
        m_model->updateDirty();
    });
}

platform::TableViewer *EntryViewersPage::createItemsSection(platform::ManagedForm *managedForm,
    const QString &title, const QString &description, const QString &objectName,
    const QString &linkText, const QString &pageId)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    platform::Section *section = createSection(managedForm, title, description);
    QWidget *client = section->getClient();
    auto *grid = new platform::GridLayout(client, 1);
    auto *viewer = new platform::TableViewer(client);
    QTableView *table = viewer->getTable();
    table->setObjectName(objectName);
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    GridData tableData(GridData::FILL_HORIZONTAL);
    // Four rows, so that a short list shows whole.
    tableData.heightHint = 104;
    grid->addWidget(table, tableData);
    viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    viewer->setLabelProvider(std::make_shared<ModelLabelProvider>());
    viewer->setComparator(std::make_shared<platform::ViewerSorter>());
    platform::FormText *link
        = toolkit.createFormText(client, true, GridData(GridData::FILL_HORIZONTAL));
    link->setObjectName(objectName + QStringLiteral("Link"));
    link->setText(QStringLiteral("<form><p><a href=\"%1\">%2</a></p></form>")
                      .arg(pageId, linkText.toHtmlEscaped()),
        true, false);
    linkTo(link, pageId);
    return viewer;
}

void EntryViewersPage::linkTo(platform::FormText *text, const QString &pageId)
{
    text->addHyperlinkListener(std::make_shared<platform::PageLinkListener>(getEditor(), pageId));
}

void EntryViewersPage::createImageSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    m_imageSection = createSection(managedForm, tr("Picture"), tr("The record's first picture."));
    QWidget *client = m_imageSection->getClient();
    auto *grid = new platform::GridLayout(client, 2);
    m_imageLabel = toolkit.createLabel(client, QString(), GridData(m_frameWidth, m_frameHeight));
    m_imageLabel->setObjectName(QStringLiteral("imageLabel"));
    m_imageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_placeholder = ImageDataConverter::scale(
        SharedTextTable::getImage(QString::fromLatin1(SharedTextTable::IMAGE_PLACEHOLDER)).toImage(),
        m_frameWidth, m_frameHeight);
    (void)grid;
    // The pictures are edited on their own page once the editor has it.
    if (getEditor() && getEditor()->findPage(QString::fromLatin1(PICTURES_PAGE_ID))) {
        platform::FormText *link = toolkit.createFormText(client, true);
        link->setObjectName(QStringLiteral("picturesLink"));
        link->setText(QStringLiteral("<form><p><a href=\"%1\">%2</a></p></form>")
                          .arg(QString::fromLatin1(PICTURES_PAGE_ID),
                              tr("Edit the pictures").toHtmlEscaped()),
            true, false);
        linkTo(link, QString::fromLatin1(PICTURES_PAGE_ID));
    }
    m_currentImageItem = nullptr;
    refreshImage();
}

QSize EntryViewersPage::fittedSize(const QSize &picture, const QSize &frame)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return frame;
    if (picture.width() > picture.height()) {
        return { frame.width(),
            int(std::lround(double(frame.width()) * picture.height() / picture.width())) };
    }
    return { int(std::lround(double(frame.height()) * picture.width() / picture.height())),
        frame.height() };
}

void EntryViewersPage::refreshImage()
{
    if (!m_imageLabel)
        return;
    std::shared_ptr<PositionedImageItemC> shown;
    if (const auto items = m_entry->getImageItems()) {
        for (const auto &item : *items)
            if (item && item->getPosition() == 1) {
                shown = item;
                break;
            }
    }
    if (shown && shown == m_currentImageItem)
        return;
    QImage picture;
    if (shown && shown->getImage() && shown->getImage()->getScaledImageData())
        picture = QImage::fromData(*shown->getImage()->getScaledImageData());
    m_currentImageItem = picture.isNull() ? nullptr : shown;
    QSize size(m_frameWidth, m_frameHeight);
    if (!picture.isNull()) {
        size = fittedSize(picture.size(), size);
        picture = ImageDataConverter::scale(picture, size.width(), size.height());
    } else {
        picture = m_placeholder;
    }
    m_imageLabel->setPixmap(QPixmap::fromImage(picture));
    m_imageLabel->setFixedSize(size);
    if (getManagedForm())
        getManagedForm()->reflow(true);
}

std::shared_ptr<LookupGroup> EntryViewersPage::chosenGroup() const
{
    if (!m_choiceViewerA)
        return m_entry->getGroup();
    const platform::ElementList chosen = m_choiceViewerA->getSelectedElements();
    return chosen.empty() ? nullptr : std::dynamic_pointer_cast<LookupGroup>(chosen.front());
}

void EntryViewersPage::fillMembers()
{
    const auto group = chosenGroup();
    const auto index = m_model->getLookup()->getLookupGroupMemberGroupIndex();
    const auto members = group && group->getId() && index ? index->get(*group->getId()) : nullptr;
    m_choiceViewerB->setInput(ChildListPositions::inputOf(members));
}

void EntryViewersPage::groupChosen()
{
    if (m_updating)
        return;
    const auto group = chosenGroup();
    m_entry->setGroup(group);
    m_updating = true;
    fillMembers();
    // A member of another group goes; one of this group stays chosen.
    const auto member = m_entry->getGroupMember();
    if (member)
        m_choiceViewerB->setSelection(platform::ElementList { member }, false);
    m_updating = false;
    if (member && m_choiceViewerB->getSelectedElements().empty())
        m_entry->setGroupMember(nullptr);
    m_model->updateDirty();
}

void EntryViewersPage::itemsChanged(const platform::Event &event)
{
    if (!m_itemsViewerA)
        return;
    const QString kind = CompositeItemsEvent::kindOf(event);
    if (kind == QLatin1String(AppConstants::ITEMS_KIND_LINK_ITEMS)) {
        m_itemsViewerA->setInput(platform::ListInput::of(m_entry->getLinkItems()));
    } else if (kind == QLatin1String(AppConstants::ITEMS_KIND_MEASURE_ITEMS)) {
        m_itemsViewerB->setInput(platform::ListInput::of(m_entry->getMeasureItems()));
    } else if (kind == QLatin1String(AppConstants::ITEMS_KIND_GROUPS)) {
        m_itemsViewerC->setInput(platform::ListInput::of(m_entry->getGroups()));
    } else if (kind == QLatin1String(AppConstants::ITEMS_KIND_IMAGES)) {
        refreshImage();
    }
}

void EntryViewersPage::groupsChanged()
{
    if (!m_choiceViewerA)
        return;
    const platform::ElementList groups = m_choiceViewerA->getSelectedElements();
    const platform::ElementList members = m_choiceViewerB->getSelectedElements();
    m_updating = true;
    m_choiceViewerA->setInput(ChildListPositions::inputOf(std::make_shared<
        std::vector<std::shared_ptr<LookupGroup>>>(ChoiceListBuilder::build(
        m_model->getLookup()->getLookupGroupList(), m_entry->getGroup()))));
    m_choiceViewerA->setSelection(groups, false);
    fillMembers();
    m_choiceViewerB->setSelection(members, false);
    m_updating = false;
}

void EntryViewersPage::membersChanged()
{
    if (!m_choiceViewerB)
        return;
    const platform::ElementList members = m_choiceViewerB->getSelectedElements();
    m_updating = true;
    fillMembers();
    m_choiceViewerB->setSelection(members, false);
    m_updating = false;
}

} // namespace quillmere
