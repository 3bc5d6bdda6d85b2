#include "pages/PictureImageDetailsPage.h"

#include "core/AppActivator.h"
#include "editors/PictureViewerDialog.h"
#include "model/AppConstants.h"
#include "model/ImageRecord.h"
#include "model/PositionedImageItemC.h"
#include "model/RecordNode.h"
#include "pages/ImageDataConverter.h"
#include "pages/LookupNoteText.h"
#include "pages/PictureFile.h"
#include "platform/base/JavaText.h"
#include "platform/ui/forms/BlankRestoreFocusListener.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/forms/TableWrapData.h"
#include "platform/ui/forms/TableWrapLayout.h"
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
    return QCoreApplication::translate("PictureImageDetailsPage", text);
}

constexpr int DESCRIPTION_HEIGHT = 150;

} // namespace

PictureImageDetailsPage::PictureImageDetailsPage(std::function<void()> updateDirty,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : m_updateDirty(std::move(updateDirty))
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
    , m_previewSize(AppActivator::getDefault()->getPictureWidth())
{ }

PictureImageDetailsPage::~PictureImageDetailsPage() = default;

std::shared_ptr<ImageRecord> PictureImageDetailsPage::getImage() const
{
    return m_item ? m_item->getImage() : nullptr;
}

void PictureImageDetailsPage::createContents(QWidget *parent)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = m_managedForm->getToolkit();
    auto *wrap = new platform::TableWrapLayout(parent);
    wrap->setMargins(0, 0, 0, 0);
    platform::TableWrapData sectionData(platform::TableWrapData::FILL, platform::TableWrapData::TOP);
    sectionData.grabHorizontal = true;
    m_section = toolkit.createSection(
        parent, platform::Section::TITLE_BAR | platform::Section::DESCRIPTION, sectionData);
    m_section->setText(translated("Picture"));
    m_section->setDescription(translated("The picture of the group, its name and its description."));
    QWidget *client = toolkit.createComposite(m_section);
    m_section->setClient(client);
    auto *grid = new platform::GridLayout(client, 2);
    grid->setMarginTop(10);
    grid->setVerticalSpacing(8);

    m_placeholder = PictureFile::placeholder({ m_previewSize, m_previewSize * 2 / 3 });
    GridData previewData(GridData::BEGINNING, GridData::BEGINNING, true, false);
    previewData.heightHint = m_previewSize;
    m_previewLabel = toolkit.createLabel(client, QString(), previewData);
    m_previewLabel->setObjectName(QStringLiteral("previewLabel"));
    m_previewLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    std::vector<QPushButton *> buttons;
    QWidget *box = platform::FormControlHelper::createButtonBox(
        client, { AppConstants::translated(AppConstants::BUTTON_VIEW_PICTURE) }, buttons, true);
    platform::setLayoutData(box, GridData(GridData::VERTICAL_ALIGN_BEGINNING));
    m_viewButton = buttons.empty() ? nullptr : buttons.front();
    if (m_viewButton) {
        m_viewButton->setObjectName(QStringLiteral("viewButton"));
        connect(m_viewButton, &QPushButton::clicked, this,
            [this] { platform::SafeRunner::run("Viewing a picture", [this] { viewPicture(); }); });
    }

    GridData nameData(GridData::FILL_HORIZONTAL);
    nameData.horizontalSpan = 2;
    m_nameText = toolkit.createText(client, QString(), nameData);
    m_nameText->setObjectName(QStringLiteral("nameText"));
    m_nameText->setMaxLength(NAME_LIMIT);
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
        const QString value = platform::JavaText::trim(text);
        if (!value.isEmpty())
            image->setName(value);
        if (m_updateDirty)
            m_updateDirty();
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
        image->setLookupItem(noteForText(image->getLookupItem(), m_descriptionText->toPlainText()));
        if (m_updateDirty)
            m_updateDirty();
    });
    listenTo(m_descriptionText);

    update();
}

void PictureImageDetailsPage::selectionChanged(
    platform::IFormPart *, const platform::SelectionPtr &selection)
{
    const auto structured
        = std::dynamic_pointer_cast<const platform::StructuredSelection>(selection);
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
    if (!m_nameText)
        return;
    m_updating = true;
    const auto image = getImage();
    const QImage decoded
        = PictureFile::decodeStored(image ? image->getScaledImageData() : std::nullopt);
    if (decoded.isNull()) {
        m_previewLabel->setPixmap(m_placeholder);
    } else {
        const QSize size = PictureFile::truncatedToLongSide(decoded.size(), m_previewSize);
        m_previewLabel->setPixmap(
            QPixmap::fromImage(ImageDataConverter::scale(decoded, size.width(), size.height())));
    }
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
    const auto image = getImage();
    if (!image)
        return;
    PictureViewerDialog::view(m_section, AppConstants::translated(AppConstants::PICTURE_VIEWER_TITLE),
        { PictureViewerDialog::viewingCopy(*image) }, 0);
}

void PictureImageDetailsPage::listenTo(QWidget *field)
{
    for (TextStateListener *listener : { static_cast<TextStateListener *>(m_keyListener.data()),
             static_cast<TextStateListener *>(m_mouseListener.data()),
             static_cast<TextStateListener *>(m_focusListener.data()) }) {
        if (listener)
            listener->attach(field);
    }
}

} // namespace quillmere
