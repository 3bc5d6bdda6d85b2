/*
 * Shows one picture entry and edits its image, title, rating and description. selectionChanged
 * takes the record from the selected node, and update copies it into the controls. In the other
 * direction, the field handlers write straight into that record and then report the change through
 * updateDirty. The flag m_updating separates the two directions, so that filling the controls does
 * not count as an edit. Without a record the fields are empty and disabled.
 */
#include "pages/PictureDetailsPage.h"

#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "model/ImageRecord.h"
#include "model/NamedLookupRecord.h"
#include "model/RecordNode.h"
#include "pages/ClearPictureImageListener.h"
#include "pages/LookupNoteText.h"
#include "pages/PictureFile.h"
#include "pages/SharedTextTable.h"
#include "platform/base/JavaText.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/workbench/SafeRunner.h"
#include "platform/ui/workbench/StructuredSelection.h"
#include "workbench/ComboClearKeyListener.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quillmere {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("PictureDetailsPage", text);
}

QString caption(const char *text)
{
    return AppConstants::translated(text) + QLatin1Char(':');
}

constexpr int FIELD_INDENT = 15;
constexpr int RATING_WIDTH = 60;
constexpr int RATING_LABEL_WIDTH = 100;
constexpr int DESCRIPTION_HEIGHT = 125;

} // namespace

PictureDetailsPage::PictureDetailsPage(std::function<void()> updateDirty,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : PictureDetailsPageBase(std::move(updateDirty), keyListener, mouseListener, focusListener)
    , m_previewWidth(AppActivator::getDefault()->getPictureWidth())
    , m_previewHeight(AppActivator::getDefault()->getPictureHeight())
{ }

PictureDetailsPage::~PictureDetailsPage() = default;

void PictureDetailsPage::createContents(QWidget *parent)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = this->toolkit();
    QWidget *client = createSectionClient(parent, translated("Picture Entry"),
        translated("The picture, title, rating and description of the entry."));
    auto *grid = new platform::GridLayout(client, 4);
    grid->setMarginTop(10);
    grid->setVerticalSpacing(8);

    m_placeholder = PictureFile::placeholder({ m_previewWidth, m_previewHeight });
    // The preview takes three of the four grid columns and leaves the last one to the button
    // column.
    GridData previewData(GridData::BEGINNING, GridData::BEGINNING, false, false, 3);
    previewData.heightHint = m_previewHeight;
    m_previewLabel = toolkit.createLabel(client, QString(), previewData);
    m_previewLabel->setObjectName(QStringLiteral("previewLabel"));
    m_previewLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_previewLabel->setPixmap(m_placeholder);

    const std::vector<QPushButton *> buttons = createButtonColumn(client,
        { AppConstants::translated(AppConstants::BUTTON_CHOOSE_PICTURE),
            AppConstants::translated(AppConstants::BUTTON_CLEAR_PICTURE),
            AppConstants::translated(AppConstants::BUTTON_VIEW_PICTURE) },
        { "chooseButton", "clearButton", "viewButton" });
    // The labels above must stand in the order of the CHOOSE, CLEAR and VIEW indexes, as the
    // buttons are copied by position.
    for (std::size_t i = 0; i < m_buttons.size() && i < buttons.size(); ++i)
        m_buttons[i] = buttons[i];
    connect(m_buttons[CHOOSE], &QPushButton::clicked, this, [this] {
        platform::SafeRunner::run("Choosing a picture", [this] {
            const std::optional<QString> path = PictureFile::choose(
                section(), AppConstants::translated(AppConstants::CHOOSE_PICTURE_TITLE));
            // A cancelled file dialog gives no path, and the entry stays as it was.
            if (path)
                choosePicture(*path);
        });
    });
    connect(m_buttons[CLEAR], &QPushButton::clicked, this, ClearPictureImageListener(this));
    connect(m_buttons[VIEW], &QPushButton::clicked, this,
        [this] { platform::SafeRunner::run("Viewing a picture", [this] { viewPicture(); }); });

    GridData labelData;
    labelData.verticalIndent = FIELD_INDENT;
    toolkit.createLabel(client, caption(AppConstants::LABEL_TITLE), labelData);
    GridData titleData(GridData::FILL_HORIZONTAL);
    titleData.verticalIndent = FIELD_INDENT;
    titleData.horizontalSpan = 3;
    m_titleText = toolkit.createText(client, QString(), titleData);
    m_titleText->setObjectName(QStringLiteral("titleText"));
    m_titleText->setMaxLength(TITLE_LIMIT);
    connect(m_titleText, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Setting the text in update also fires this signal. Without the flag, merely selecting
        // another entry would write to it and run the dirty update.
        if (m_updating || !m_picture)
            return;
        const QString value = platform::JavaText::trim(text);
        // A blank title is stored as absent, not as an empty text, so clearing the field gives the
        // same state as an entry that never had a title.
        m_picture->setName(value.isEmpty() ? std::nullopt : std::optional<QString>(value));
        updateDirty();
    });
    listenTo(m_titleText);

    toolkit.createLabel(client, caption(AppConstants::LABEL_RATING));
    m_ratingCombo = new QComboBox(client);
    m_ratingCombo->setObjectName(QStringLiteral("ratingCombo"));
    // The entries run from 0 upwards, so an entry's index is also its rating. The change handler
    // and update both depend on that.
    for (int value = 0; value < RATING_COUNT; ++value)
        m_ratingCombo->addItem(QString::number(value));
    m_ratingCombo->setMaxVisibleItems(RATING_COUNT);
    AppActivator::getDefault()->getComboClearKeyListener().attach(m_ratingCombo);
    GridData comboData;
    comboData.widthHint = RATING_WIDTH;
    // The combo is created directly instead of through the toolkit, so it has to be put into the
    // grid by hand.
    grid->addWidget(m_ratingCombo, comboData);
    connect(m_ratingCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_updating || !m_picture)
            return;
        // A cleared combo reports index -1. The rating is then stored as absent, while the image
        // beside it falls back to the one for 0.
        const std::optional<int32_t> rating
            = index < 0 ? std::nullopt : std::optional<int32_t>(index);
        m_picture->setNumber(rating);
        m_ratingLabel->setPixmap(SharedTextTable::getImage(ratingImageFor(rating.value_or(0))));
        updateDirty();
    });
    GridData ratingData;
    ratingData.widthHint = RATING_LABEL_WIDTH;
    ratingData.horizontalSpan = 2;
    m_ratingLabel = toolkit.createLabel(client, QString(), ratingData);
    m_ratingLabel->setObjectName(QStringLiteral("ratingLabel"));

    toolkit.createLabel(client, caption(AppConstants::LABEL_DESCRIPTION),
        GridData(GridData::VERTICAL_ALIGN_BEGINNING));
    GridData descriptionData(GridData::FILL_HORIZONTAL);
    descriptionData.horizontalSpan = 3;
    descriptionData.heightHint = DESCRIPTION_HEIGHT;
    m_descriptionText = toolkit.createMultiLineText(client, QString(), descriptionData);
    m_descriptionText->setObjectName(QStringLiteral("descriptionText"));
    // Tab moves on to the next control instead of putting a tab character into the description.
    m_descriptionText->setTabChangesFocus(true);
    connect(m_descriptionText, &QPlainTextEdit::textChanged, this, [this] {
        if (m_updating || !m_picture)
            return;
        // This signal carries no text, unlike the title's, so the description is read from the
        // control. The current note is passed along with it.
        m_picture->setLookupItem(
            noteForText(m_picture->getLookupItem(), m_descriptionText->toPlainText()));
        updateDirty();
    });
    listenTo(m_descriptionText);

    // An entry may have been selected before the controls existed; this shows it, or the empty
    // state if there is none.
    update();
}

void PictureDetailsPage::selectionChanged(
    platform::IFormPart *, const platform::SelectionPtr &selection)
{
    // A null selection, an empty one and a node of another kind all end with no picture, because a
    // failed cast gives null and each step tests for it.
    const auto structured
        = std::dynamic_pointer_cast<const platform::StructuredSelection>(selection);
    const auto node = structured && !structured->isEmpty()
        ? std::dynamic_pointer_cast<RecordNode<NamedLookupRecord>>(structured->getFirstElement())
        : nullptr;
    m_picture = node ? node->getRecord() : nullptr;
    update();
}

void PictureDetailsPage::setFocus()
{
    if (m_titleText)
        m_titleText->setFocus();
}

void PictureDetailsPage::update()
{
    // A selection can arrive before createContents has run. The title field stands for all the
    // controls here; m_picture is already set and is shown once they are built.
    if (!m_titleText)
        return;
    // Up to the end of the method the field handlers return at once, so the values set below are
    // not written back to the record.
    m_updating = true;
    showPreview(m_previewLabel, m_picture ? m_picture->getImage() : nullptr, m_previewWidth);
    updateButtons();
    m_titleText->setText(m_picture ? m_picture->getName().value_or(QString()) : QString());
    const std::optional<int32_t> rating = m_picture ? m_picture->getNumber() : std::nullopt;
    // A stored rating outside 0 to RATING_COUNT - 1 is shown as no choice. The record keeps its
    // value until the user picks another.
    const bool known = rating && *rating >= 0 && *rating < RATING_COUNT;
    m_ratingCombo->setCurrentIndex(known ? *rating : -1);
    // The combo's handler is silenced during the update, so the rating image has to be set here as
    // well.
    m_ratingLabel->setPixmap(SharedTextTable::getImage(ratingImageFor(rating)));
    m_descriptionText->setPlainText(
        m_picture && m_picture->getLookupItem()
            ? m_picture->getLookupItem()->getName().value_or(QString())
            : QString());
    // Clear and View are left out because they depend on the entry's image and not just on the
    // entry; updateButtons has already set them.
    for (QWidget *field : std::initializer_list<QWidget *> {
             m_titleText, m_ratingCombo, m_descriptionText, m_buttons[CHOOSE] })
        field->setEnabled(m_picture != nullptr);
    m_updating = false;
}

void PictureDetailsPage::updateButtons()
{
    const bool hasImage = m_picture && m_picture->getImage();
    if (m_buttons[CLEAR])
        m_buttons[CLEAR]->setEnabled(hasImage);
    if (m_buttons[VIEW])
        m_buttons[VIEW]->setEnabled(hasImage);
}

QString PictureDetailsPage::ratingImageFor(std::optional<int32_t> rating)
{
    // An absent or out-of-range rating uses the image for 0, which also keeps the array index
    // within bounds.
    const int value = rating && *rating >= 0 && *rating < RATING_COUNT ? *rating : 0;
    return QLatin1String(SharedTextTable::IMAGE_RATINGS[value]);
}

bool PictureDetailsPage::choosePicture(const QString &path)
{
    if (!m_picture)
        return false;
    // The file is prepared before the record is touched, so a picture that cannot be used leaves
    // the entry's present image in place.
    const std::optional<PreparedPicture> chosen = PictureFile::prepareOrReport(section(),
        AppConstants::translated(AppConstants::CHOOSE_PICTURE_TITLE), path, { m_previewWidth });
    if (!chosen)
        return false;
    // An existing image record is kept and gets new contents; only an entry without an image gets
    // a new record.
    std::shared_ptr<ImageRecord> image = m_picture->getImage();
    if (!image)
        image = std::make_shared<ImageRecord>();
    // The image bytes, the scaled JPEG and the name are replaced together, so that the preview and
    // the full picture belong to the same file.
    image->setImageData(chosen->bytes);
    image->setScaledImageData(chosen->jpeg);
    image->setName(chosen->name);
    m_picture->setImage(image);
    // Shows the new preview and enables Clear and View, now that the entry has an image.
    update();
    if (m_buttons[CHOOSE])
        m_buttons[CHOOSE]->setFocus();
    // The update above runs with the handlers silenced and reports no change, so it is reported
    // here.
    updateDirty();
    return true;
}

void PictureDetailsPage::viewPicture() const
{
    viewImage(m_picture ? m_picture->getImage() : nullptr);
}

} // namespace quillmere
