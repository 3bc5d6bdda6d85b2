#include "pages/RecordNotesPage.h"

#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "model/ImageRecord.h"
#include "model/ItemListB.h"
#include "model/ItemListEntryB.h"
#include "pages/ChildListPage.h"
#include "pages/ItemListTable.h"
#include "pages/NameNoteSection.h"
#include "pages/PictureSection.h"
#include "pages/RecordPageFields.h"
#include "platform/base/Logger.h"
#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FormText.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/PageLinkListener.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableViewer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

namespace quillmere {

namespace {

const auto &log()
{
    static const auto logger = platform::logger("quillmere.RecordNotesPage");
    return logger;
}

} // namespace

RecordNotesPage::RecordNotesPage(platform::FormEditor *editor, ItemListBContext *context,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : AppFormPageBase(editor, QString::fromLatin1(PAGE_ID), tr("Notes"))
    , m_context(context)
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
{
    if (AppActivator *activator = AppActivator::getDefault()) {
        m_subscription = activator->getEventAdmin().subscribe(
            RecordPageFields::itemsTopic("ItemListB", m_context->getWorking()->getId()),
            [this](const platform::Event &event) { handleItemsEvent(event); });
    }
}

RecordNotesPage::~RecordNotesPage() = default;

QLineEdit *RecordNotesPage::getNameText() const
{
    return m_nameNote ? m_nameNote->getNameText() : nullptr;
}

QPlainTextEdit *RecordNotesPage::getNoteText() const
{
    return m_nameNote ? m_nameNote->getNoteText() : nullptr;
}

void RecordNotesPage::dispose()
{
    m_subscription.reset();
    AppFormPageBase::dispose();
}

void RecordNotesPage::createFormContent(platform::ManagedForm *managedForm)
{
    platform::ScrolledForm *form = managedForm->getForm();
    managedForm->getToolkit().decorateFormHeading(form);
    form->setText(tr("Notes") + tr(": ") + tr("Title, Note and Picture"));

    auto *columns = new platform::ColumnLayout(form->getBody(), 2, 2);
    columns->setColumnSpacing(10, 10);
    columns->setMargins(5, 10, 5, 10);

    createNameSection(managedForm);
    ItemListBContext *context = m_context;
    m_picture = new PictureSection(*this, managedForm,
        [context] { return context->getWorking()->getImage(); },
        [context](std::shared_ptr<ImageRecord> picture) {
            context->getWorking()->setImage(std::move(picture));
        },
        [context] { context->updateDirtyState(); });
    createItemsSection(managedForm);
    m_picture->refresh();
}

void RecordNotesPage::createNameSection(platform::ManagedForm *managedForm)
{
    m_nameNote = new NameNoteSection(*this, managedForm, tr("Title and Note"), tr("Title"),
        NameNoteSection::Binding::of(m_context), 250, m_keyListener, m_mouseListener,
        m_focusListener);
}

void RecordNotesPage::createItemsSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    platform::Section *section
        = createSection(managedForm, tr("Entries"), tr("The entries of the list, in their order."));
    QWidget *client = section->getClient();
    auto *grid = new platform::GridLayout(client, 1);
    grid->setVerticalSpacing(8);

    m_itemsViewer = ItemListTable::create(client, QStringLiteral("itemsTable"));
    GridData tableData(GridData::FILL_HORIZONTAL);
    tableData.heightHint = 200;
    grid->addWidget(m_itemsViewer->getTable(), tableData);
    setItemsInput();

    m_listLink = toolkit.createFormText(client, false);
    m_listLink->setObjectName(QStringLiteral("listLink"));
    m_listLink->setText(QStringLiteral("<form><p><a href=\"entries\">%1</a></p></form>")
                            .arg(tr("Edit the entries").toHtmlEscaped()),
        true, false);
    m_listLink->addHyperlinkListener(std::make_shared<platform::PageLinkListener>(
        getEditor(), QString::fromLatin1(ChildListPage::PAGE_ID)));
}

void RecordNotesPage::setItemsInput()
{
    if (!m_itemsViewer)
        return;
    // The list the record holds now: a replaced or removed list shows as it is.
    m_itemsViewer->setInput(platform::ListInput::of(m_context->getWorking()->getEntries()));
}

void RecordNotesPage::handleItemsEvent(const platform::Event &event)
{
    try {
        if (event.properties.value(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND)).toString()
            != QLatin1String(ChildListPage::ITEMS_KIND))
            return;
        if (!m_itemsViewer)
            return;
        const QVariant replaced
            = event.properties.value(QLatin1String(AppConstants::PROPERTY_ITEMS_REPLACED));
        if (replaced.typeId() == QMetaType::Bool && replaced.toBool())
            setItemsInput();
        else
            m_itemsViewer->refresh();
    } catch (const std::exception &error) {
        LOG4CXX_ERROR(log(), "Following the entries: " << error.what());
    }
}

} // namespace quillmere
