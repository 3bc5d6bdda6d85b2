/*
 * Binds a form of four fields to the record behind the selected tree node, in both directions.
 * selectionChanged stores the node and show copies its record into the widgets; the widgets'
 * change handlers write edits back to the same record and then ask the model to recompute its
 * dirty state. Both directions share m_updating, which is true while code rather than the user
 * changes the widgets, so that filling the form is not taken for an edit. initialize has to run
 * before createContents, which takes the toolkit from the managed form. A subscription reloads the
 * choices when their registry topic fires.
 */
#include "pages/DetailsSectionPanel.h"

#include "core/RecordRegistry.h"
#include "editors/EditorRecordModel.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "editors/ValueListEditListener.h"
#include "model/AppConstants.h"
#include "model/FlaggedLookupB.h"
#include "model/ItemNode.h"
#include "model/NamedGroupRecord.h"
#include "pages/ChildListPositions.h"
#include "pages/CompositeItemsEvent.h"
#include "pages/NoteText.h"
#include "pages/RecordPageFields.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/forms/TableWrapData.h"
#include "platform/ui/forms/TableWrapLayout.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ViewerSorter.h"
#include "platform/ui/workbench/StructuredSelection.h"
#include "wizards/DigitVerifyListener.h"
#include "workbench/ModelLabelProvider.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quillmere {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("DetailsSectionPanel", text);
}

} // namespace

DetailsSectionPanel::DetailsSectionPanel(EditorRecordModel *model,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : m_model(model)
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
{
    // The callback captures this panel and can run before createContents, as the subscription
    // starts in the constructor; choiceListChanged therefore checks for the viewer first.
    m_choicesSubscription = CompositeItemsEvent::subscribe(
        QString::fromLatin1(RecordRegistry::TOPIC_FLAGGED_LOOKUP_B),
        [this](const platform::Event &) { choiceListChanged(); });
}

DetailsSectionPanel::~DetailsSectionPanel() = default;

void DetailsSectionPanel::dispose()
{
    // Ends the subscription here rather than leaving it to the destructor, so a disposed panel no
    // longer reacts to changes of the choice list.
    m_choicesSubscription.reset();
}

void DetailsSectionPanel::createContents(QWidget *parent)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = m_managedForm->getToolkit();
    auto *wrap = new platform::TableWrapLayout(parent);
    wrap->setMargins(0, 0, 0, 0);
    m_section = toolkit.createSection(parent,
        platform::Section::TITLE_BAR | platform::Section::DESCRIPTION,
        platform::TableWrapData(platform::TableWrapData::FILL_GRAB));
    m_section->setText(translated("Group"));
    m_section->setDescription(translated("The name, choice, number and note of the group."));
    QWidget *client = toolkit.createComposite(m_section);
    // Four columns: the name, number and note rows use one for the label and three for the field,
    // while the choice row uses 1 + 2 + 1 to fit its list button. A changed span has to keep each
    // row at four.
    auto *grid = new platform::GridLayout(client, 4);
    grid->setMarginTop(10);
    grid->setVerticalSpacing(8);

    toolkit.createLabel(client, RecordPageFields::labelText(AppConstants::LABEL_NAME));
    GridData nameData(GridData::FILL_HORIZONTAL);
    nameData.horizontalSpan = 3;
    m_nameText = toolkit.createText(client, QString(), nameData);
    m_nameText->setObjectName(QStringLiteral("panelNameText"));
    m_nameText->setMaxLength(NAME_LIMIT);
    listenTo(m_nameText);
    // The guard used by all four change handlers: skip changes made by show or choiceListChanged,
    // and skip when there is no record to write to.
    QObject::connect(m_nameText, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_updating || !m_selected || !m_selected->getRecord())
            return;
        m_selected->getRecord()->setName(RecordPageFields::trimmedOrAbsent(text));
        m_model->updateDirty();
        // Runs after setName, so that whoever repaints the node's label finds the new name already
        // in the record.
        if (m_labelChanged)
            m_labelChanged(m_selected);
    });

    toolkit.createLabel(client, RecordPageFields::labelText(AppConstants::LABEL_CHOICE));
    m_choiceViewer = new platform::ComboViewer(client);
    QComboBox *combo = m_choiceViewer->getCombo();
    combo->setObjectName(QStringLiteral("panelChoiceCombo"));
    GridData comboData(GridData::FILL_HORIZONTAL);
    comboData.horizontalSpan = 2;
    // The combo is created by the viewer and not by the toolkit, so it has to be put into the grid
    // explicitly.
    grid->addWidget(combo, comboData);
    m_choiceViewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    m_choiceViewer->setLabelProvider(std::make_shared<ModelLabelProvider>());
    m_choiceViewer->setComparator(std::make_shared<platform::ViewerSorter>());
    m_choiceViewer->setInput(
        ChildListPositions::inputOf(m_model->getLookup()->getFlaggedLookupBList()));
    QObject::connect(m_choiceViewer, &platform::StructuredViewer::selectionChanged, this, [this] {
        if (m_updating || !m_selected || !m_selected->getRecord())
            return;
        const platform::ElementList chosen = m_choiceViewer->getSelectedElements();
        // An empty selection stores null, which removes the group's choice; an element of another
        // type would also end up as null through the cast.
        m_selected->getRecord()->setFlaggedLookup(
            chosen.empty() ? nullptr : std::dynamic_pointer_cast<FlaggedLookupB>(chosen.front()));
        m_model->updateDirty();
    });
    QPushButton *listButton = toolkit.createButton(
        client, AppConstants::translated(AppConstants::BUTTON_LIST), GridData(22, 22));
    listButton->setObjectName(QStringLiteral("panelChoiceListButton"));
    listButton->setToolTip(translated("Edit the list of choices"));
    QObject::connect(listButton, &QPushButton::clicked, this,
        ValueListEditListener(client, std::type_index(typeid(FlaggedLookupB))));
    m_choiceButton = listButton;

    toolkit.createLabel(client, RecordPageFields::labelText(AppConstants::LABEL_NUMBER));
    GridData numberData;
    numberData.widthHint = 70;
    numberData.horizontalSpan = 3;
    m_numberText = toolkit.createText(client, QString(), numberData);
    m_numberText->setObjectName(QStringLiteral("panelNumberText"));
    m_numberText->setMaxLength(NUMBER_LIMIT);
    m_numberText->setValidator(new DigitVerifyListener(m_numberText));
    listenTo(m_numberText);
    QObject::connect(m_numberText, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_updating || !m_selected || !m_selected->getRecord())
            return;
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        // Text that does not parse, including an empty field, is stored as no number and not as
        // zero: "42" gives 42, "0" gives 0 and "" gives nullopt. With NUMBER_LIMIT at 4 characters
        // the largest value is 9999, well inside int32_t.
        m_selected->getRecord()->setNumber(ok ? std::optional<int32_t>(value) : std::nullopt);
        m_model->updateDirty();
    });

    GridData noteLabelData;
    noteLabelData.verticalAlignment = GridData::BEGINNING;
    toolkit.createLabel(
        client, RecordPageFields::labelText(AppConstants::LABEL_NOTE), noteLabelData);
    GridData noteData(GridData::FILL_HORIZONTAL);
    noteData.horizontalSpan = 3;
    noteData.heightHint = 330;
    m_noteText = toolkit.createMultiLineText(client, QString(), noteData);
    m_noteText->setObjectName(QStringLiteral("panelNoteText"));
    listenTo(m_noteText);
    QObject::connect(m_noteText, &QPlainTextEdit::textChanged, this, [this] {
        if (m_updating || !m_selected || !m_selected->getRecord())
            return;
        // The note goes through NoteText in both directions: apply writes the plain text into the
        // record, and shown produces the text that show puts into the field.
        NoteText::apply(*m_selected->getRecord(), m_noteText->toPlainText());
        m_model->updateDirty();
    });
    m_section->setClient(client);
    // Brings the new widgets in line with m_selected, which is either a node selected earlier or
    // null; in the latter case the fields start out disabled.
    show();
}

void DetailsSectionPanel::listenTo(QWidget *field)
{
    RecordPageFields::attachShared(field, m_keyListener, m_mouseListener, m_focusListener);
}

void DetailsSectionPanel::selectionChanged(
    platform::IFormPart *, const platform::SelectionPtr &selection)
{
    const auto structured = std::dynamic_pointer_cast<const platform::StructuredSelection>(selection);
    // Null results from an empty or multiple selection and also from a single node that is not an
    // ItemNode. m_selected must be set before show, which reads it.
    m_selected = structured && structured->size() == 1
        ? std::dynamic_pointer_cast<ItemNode>(structured->getFirstElement())
        : nullptr;
    show();
}

void DetailsSectionPanel::setFocus()
{
    if (m_nameText)
        m_nameText->setFocus();
}

void DetailsSectionPanel::show()
{
    // Also reached through refresh or an early selection, when the fields may not exist yet.
    if (!m_nameText)
        return;
    // setText, clear and setPlainText emit the change signals synchronously. m_selected is already
    // the new node at this point, so without the flag merely selecting a group would write the
    // displayed text back into its record and recompute the dirty state.
    m_updating = true;
    const std::shared_ptr<NamedGroupRecord> group = m_selected ? m_selected->getRecord() : nullptr;
    // A node without a record is treated like no node at all, since the handlers would have
    // nothing to write to.
    for (QWidget *field : std::initializer_list<QWidget *> { m_nameText, m_choiceViewer->getCombo(),
             m_choiceButton, m_numberText, m_noteText })
        field->setEnabled(group != nullptr);
    if (group) {
        m_nameText->setText(group->getName().value_or(QString()));
        const auto choice = group->getFlaggedLookup();
        m_choiceViewer->setSelection(
            choice ? platform::ElementList { choice } : platform::ElementList {}, true);
        const auto number = group->getNumber();
        // Zero is shown as "0"; an absent number leaves the field empty, matching how the text
        // handler reads it back.
        m_numberText->setText(number ? QString::number(*number) : QString());
        m_noteText->setPlainText(NoteText::shown(group->getLookupItem()));
    } else {
        m_nameText->clear();
        m_choiceViewer->setSelection(platform::ElementList {}, false);
        m_numberText->clear();
        m_noteText->clear();
    }
    m_updating = false;
}

void DetailsSectionPanel::choiceListChanged()
{
    if (!m_choiceViewer)
        return;
    // Has to be read before setInput replaces the list, because it is used afterwards to restore
    // the selection.
    const platform::ElementList kept = m_choiceViewer->getSelectedElements();
    // Replacing the input may change the viewer's selection. With the flag set, the selection
    // handler does not pass such a change on to the group's record.
    m_updating = true;
    m_choiceViewer->setInput(
        ChildListPositions::inputOf(m_model->getLookup()->getFlaggedLookupBList()));
    if (m_selected)
        m_choiceViewer->setSelection(kept, false);
    m_updating = false;
}

} // namespace quillmere
