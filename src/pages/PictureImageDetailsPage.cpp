/*
 * Shows the one selected picture and writes edits of its name and description straight into its
 * ImageRecord. createContents builds the controls and selectionChanged picks the item; both end in
 * update, which copies the record into the controls. The textChanged handlers carry edits the
 * other way and then run the dirty test. m_updating keeps the two directions apart: while update
 * fills the fields, the handlers return at once.
 */
#include "pages/PictureImageDetailsPage.h"

#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "model/ImageRecord.h"
#include "model/PositionedImageItemC.h"
#include "model/RecordNode.h"
#include "pages/LookupNoteText.h"
#include "pages/PictureFile.h"
#include "platform/base/JavaText.h"
#include "platform/ui/forms/BlankRestoreFocusListener.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/workbench/SafeRunner.h"
#include "platform/ui/workbench/StructuredSelection.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quillmere {

namespace {

QString translated(const char *text)
{
    // The class name is the translation context; a text without a translation comes back
    // unchanged.
    return QCoreApplication::translate("PictureImageDetailsPage", text);
}

constexpr int DESCRIPTION_HEIGHT = 150;

} // namespace

PictureImageDetailsPage::PictureImageDetailsPage(std::function<void()> updateDirty,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : PictureDetailsPageBase(std::move(updateDirty), keyListener, mouseListener, focusListener)
    , m_previewSize(AppActivator::getDefault()->getPictureWidth())
{ }

PictureImageDetailsPage::~PictureImageDetailsPage() = default;

std::shared_ptr<ImageRecord> PictureImageDetailsPage::getImage() const
{
    // Looked up through the item on every call, so the handlers follow the current selection. Null
    // when nothing is selected or the item has no picture.
    return m_item ? m_item->getImage() : nullptr;
}

void PictureImageDetailsPage::createContents(QWidget *parent)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = this->toolkit();
    QWidget *client = createSectionClient(parent, translated("Picture"),
        translated("The picture of the group, its name and its description."));
    auto *grid = new platform::GridLayout(client, 2);
    grid->setMarginTop(10);
    grid->setVerticalSpacing(8);

    // A preview size of 300 gives a placeholder of 300 by 200. It must be set before the update at
    // the end, which may show it.
    m_placeholder = PictureFile::placeholder({ m_previewSize, m_previewSize * 2 / 3 });
    GridData previewData(GridData::BEGINNING, GridData::BEGINNING, false, false);
    // Only a starting height; showPreview replaces it with the height of the pixmap it sets.
    previewData.heightHint = m_placeholder.height();
    m_previewLabel = toolkit.createLabel(client, QString(), previewData);
    m_previewLabel->setObjectName(QStringLiteral("previewLabel"));
    m_previewLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const std::vector<QPushButton *> buttons = createButtonColumn(
        client, { AppConstants::translated(AppConstants::BUTTON_VIEW_PICTURE) }, { "viewButton" });
    // front() on an empty vector is undefined, hence the test; the code below accepts a missing
    // button.
    m_viewButton = buttons.empty() ? nullptr : buttons.front();
    if (m_viewButton) {
        connect(m_viewButton, &QPushButton::clicked, this,
            [this] { platform::SafeRunner::run("Viewing a picture", [this] { viewPicture(); }); });
    }

    GridData nameData(GridData::FILL_HORIZONTAL);
    nameData.horizontalSpan = 2;
    m_nameText = toolkit.createText(client, QString(), nameData);
    m_nameText->setObjectName(QStringLiteral("nameText"));
    m_nameText->setMaxLength(NAME_LIMIT);
    // The listener gets a function rather than a fixed text, so the name comes from the record
    // selected at that moment.
    new platform::BlankRestoreFocusListener(
        m_nameText,
        [this] {
            const auto image = getImage();
            return image ? image->getName().value_or(QString()) : QString();
        },
        this);
    connect(m_nameText, &QLineEdit::textChanged, this, [this](const QString &text) {
        const auto image = getImage();
        if (m_updating || !image)
            return;
        // " Lake " is stored as "Lake". Blank text is not stored, so the record keeps its last
        // non-blank name, but the dirty test still runs.
        const QString value = platform::JavaText::trim(text);
        if (!value.isEmpty())
            image->setName(value);
        updateDirty();
    });
    listenTo(m_nameText);

    GridData captionData;
    captionData.horizontalSpan = 2;
    toolkit.createLabel(
        client, AppConstants::translated(AppConstants::LABEL_DESCRIPTION) + QLatin1Char(':'), captionData);
    GridData descriptionData(GridData::FILL_HORIZONTAL);
    descriptionData.horizontalSpan = 2;
    descriptionData.heightHint = DESCRIPTION_HEIGHT;
    m_descriptionText = toolkit.createMultiLineText(client, QString(), descriptionData);
    m_descriptionText->setObjectName(QStringLiteral("descriptionText"));
    m_descriptionText->setTabChangesFocus(true);
    connect(m_descriptionText, &QPlainTextEdit::textChanged, this, [this] {
        const auto image = getImage();
        if (m_updating || !image)
            return;
        // The present note goes in with the full text, and the result replaces it. That result may
        // be null, which update shows as empty text.
        image->setLookupItem(noteForText(image->getLookupItem(), m_descriptionText->toPlainText()));
        updateDirty();
    });
    listenTo(m_descriptionText);

    // A selection may have arrived before the controls existed; this shows it.
    update();
}

void PictureImageDetailsPage::selectionChanged(
    platform::IFormPart *, const platform::SelectionPtr &selection)
{
    const auto structured
        = std::dynamic_pointer_cast<const platform::StructuredSelection>(selection);
    // The page stands for exactly one picture: an empty or multiple selection, or a node of
    // another record type, gives null and leaves the controls empty and disabled.
    const auto node = structured && structured->size() == 1
        ? std::dynamic_pointer_cast<RecordNode<PositionedImageItemC>>(structured->getFirstElement())
        : nullptr;
    m_item = node ? node->getRecord() : nullptr;
    update();
}

void PictureImageDetailsPage::setFocus()
{
    if (m_nameText)
        m_nameText->setFocus();
}

void PictureImageDetailsPage::update()
{
    // The name field doubles as the sign that createContents has run; until then the selected item
    // is only remembered.
    if (!m_nameText)
        return;
    // setText and setPlainText emit textChanged. Without the flag, merely selecting a picture
    // would write its texts back into the record and run the dirty test.
    m_updating = true;
    const auto image = getImage();
    showPreview(m_previewLabel, image, m_previewSize);
    m_nameText->setText(image ? image->getName().value_or(QString()) : QString());
    m_descriptionText->setPlainText(image && image->getLookupItem()
            ? image->getLookupItem()->getName().value_or(QString())
            : QString());
    m_nameText->setEnabled(image != nullptr);
    m_descriptionText->setEnabled(image != nullptr);
    if (m_viewButton)
        m_viewButton->setEnabled(image != nullptr);
    m_updating = false;
}

void PictureImageDetailsPage::viewPicture() const
{
    viewImage(getImage());
}

} // namespace quillmere
