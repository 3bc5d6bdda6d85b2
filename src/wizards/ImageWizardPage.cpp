/*
 * Collects a picture, a name, a rating and notes for a new record, and keeps the picture in
 * memory. Loading sets the file bytes, the JPEG bytes and the shown image together, and clearing
 * empties them together; each then redraws the preview and calls validate. That method ties the
 * page's completeness to the name alone and the Clear button to the presence of file bytes. The
 * getters for the text fields and the rating also work before createControl, whereas loading and
 * clearing need the controls.
 */
#include "wizards/ImageWizardPage.h"

#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "pages/PictureFile.h"
#include "platform/base/JavaText.h"
#include "platform/ui/dialogs/MultiLineTextLimit.h"
#include "wizards/ChildRecordWizard.h"
#include "workbench/ComboClearKeyListener.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quillmere {

namespace {

constexpr int NOTES_HEIGHT = 100;
constexpr int VALUE_LABEL_WIDTH = 100;

} // namespace

// The picture size is read once here, so the placeholder and every picture loaded on this page use
// the same limits.
ImageWizardPage::ImageWizardPage()
    : RecordWizardPage(childWizardTitle(AppConstants::KIND_PICTURE_ENTRY),
        AppConstants::DESCRIPTION_PICTURE_ENTRY)
    , m_imageWidth(AppActivator::getDefault()->getPictureWidth())
    , m_imageHeight(AppActivator::getDefault()->getPictureHeight())
{ }

void ImageWizardPage::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setColumnStretch(2, 1);
    setControl(container);

    addLabel(grid, 0, 0, AppConstants::LABEL_PICTURE)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Kept in a member because showPreview falls back to it whenever no picture is loaded.
    m_placeholder = PictureFile::placeholder({ m_imageWidth, m_imageHeight });
    m_previewLabel = new QLabel(container);
    m_previewLabel->setObjectName(QStringLiteral("previewLabel"));
    m_previewLabel->setMinimumSize(PREVIEW_WIDTH, PREVIEW_HEIGHT);
    m_previewLabel->setAlignment(Qt::AlignCenter);
    m_previewLabel->setFrameShape(QFrame::StyledPanel);
    m_previewLabel->setPixmap(m_placeholder);
    grid->addWidget(m_previewLabel, 0, 1, 1, 2);

    auto *bar = new QWidget(container);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    m_buttons[0]
        = new QPushButton(AppConstants::translated(AppConstants::BUTTON_LOAD_PICTURE), bar);
    m_buttons[0]->setObjectName(QStringLiteral("loadButton"));
    m_buttons[1]
        = new QPushButton(AppConstants::translated(AppConstants::BUTTON_CLEAR_PICTURE), bar);
    m_buttons[1]->setObjectName(QStringLiteral("clearButton"));
    for (QPushButton *button : m_buttons) {
        // In a dialog an auto-default button can be triggered by Enter pressed in a text field;
        // this keeps Enter in the name from loading or clearing a picture.
        button->setAutoDefault(false);
        barLayout->addWidget(button);
    }
    connect(m_buttons[0], &QPushButton::clicked, this, &ImageWizardPage::chooseImage);
    connect(m_buttons[1], &QPushButton::clicked, this, &ImageWizardPage::clearImage);
    grid->addWidget(bar, 1, 1, 1, 2, Qt::AlignRight);

    addLabel(grid, 2, 0, AppConstants::LABEL_NAME);
    m_nameText = addText(grid, 2, 1, 2, NAME_LIMIT, QStringLiteral("nameText"));
    connect(m_nameText, &QLineEdit::textChanged, this, &ImageWizardPage::validate);

    addLabel(grid, 3, 0, AppConstants::LABEL_RATING);
    m_valueCombo = new QComboBox(container);
    m_valueCombo->setObjectName(QStringLiteral("valueCombo"));
    // Items are added in order from 0, so an item's index is its rating, and getValue and the
    // label rely on that. Reordering the items or putting a blank one in front would shift every
    // rating.
    for (int value = 0; value < RATING_COUNT; ++value)
        m_valueCombo->addItem(QString::number(value));
    // QComboBox makes the first added item current, which would look like a chosen rating 0.
    // Resetting to -1 means no rating, and since the signal is connected later the label stays
    // empty.
    m_valueCombo->setCurrentIndex(-1);
    AppActivator::getDefault()->getComboClearKeyListener().attach(m_valueCombo);
    grid->addWidget(m_valueCombo, 3, 1, Qt::AlignLeft);
    m_valueLabel = new QLabel(container);
    m_valueLabel->setObjectName(QStringLiteral("valueLabel"));
    m_valueLabel->setMinimumWidth(VALUE_LABEL_WIDTH);
    grid->addWidget(m_valueLabel, 3, 2, Qt::AlignLeft);
    connect(m_valueCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The negative index is caught here because valueText would turn -1 into the text of
        // rating 0.
        m_valueLabel->setText(index < 0 ? QString() : valueText(index));
    });

    addLabel(grid, 4, 0, AppConstants::LABEL_NOTES)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notesText = new QPlainTextEdit(container);
    m_notesText->setObjectName(QStringLiteral("notesText"));
    // Tab moves on to the next control instead of inserting a tab character into the notes.
    m_notesText->setTabChangesFocus(true);
    m_notesText->setFixedHeight(NOTES_HEIGHT);
    platform::MultiLineTextLimit::apply(m_notesText, NOTES_LIMIT);
    grid->addWidget(m_notesText, 4, 1, 1, 2);
    grid->setRowStretch(5, 1);

    // Sets the opening state: page incomplete and Clear disabled. It touches the name field and
    // the second button, so both must exist by now.
    validate();
    m_nameText->setFocus();
}

QString ImageWizardPage::valueText(int value)
{
    // Values out of range fall back to 0, which keeps the array access within RATING_COUNT: both
    // -1 and RATING_COUNT itself give the first text.
    if (value < 0 || value >= RATING_COUNT)
        value = 0;
    return AppConstants::translated(AppConstants::RATING_TEXTS[value]);
}

QString ImageWizardPage::getNameText() const
{
    return m_nameText ? m_nameText->text() : QString();
}

QString ImageWizardPage::getNotesText() const
{
    return m_notesText ? m_notesText->toPlainText() : QString();
}

// Returns -1 both when no rating is chosen and when the combo has not been created.
int ImageWizardPage::getValue() const
{
    return m_valueCombo ? m_valueCombo->currentIndex() : -1;
}

bool ImageWizardPage::loadImage(const QString &path)
{
    // The stored copy has its longer side at the picture width; an upright
    // picture is shown smaller, at the picture height.
    const std::optional<PreparedPicture> picture = PictureFile::prepareOrReport(
        getControl(), getTitle(), path, { m_imageWidth, m_imageHeight, true });
    // A picture that could not be prepared leaves the previous one, its bytes and its preview
    // untouched.
    if (!picture)
        return false;
    m_fileBytes = picture->bytes;
    m_scaledBytes = picture->jpeg;
    m_shownImage = QPixmap::fromImage(picture->shown);
    showPreview();
    // Needed although the name has not changed, because this call enables the Clear button.
    validate();
    m_nameText->setFocus();
    return true;
}

void ImageWizardPage::clearImage()
{
    m_shownImage = QPixmap();
    m_fileBytes.reset();
    m_scaledBytes.reset();
    showPreview();
    validate();
    // validate has just disabled the Clear button, which cannot keep the focus, so the focus goes
    // to the Load button.
    m_buttons[0]->setFocus();
}

void ImageWizardPage::chooseImage()
{
    const std::optional<QString> path = PictureFile::choose(
        getControl(), AppConstants::translated(AppConstants::CHOOSE_PICTURE_TITLE));
    // No path means nothing was chosen, and the current picture stays.
    if (path)
        loadImage(*path);
}

void ImageWizardPage::validate()
{
    if (!m_nameText)
        return;
    // A name of blanks only counts as empty. Trimming applies to this test alone: for " a " the
    // page is complete, and getNameText still returns the text with its spaces.
    setPageComplete(!platform::JavaText::trim(m_nameText->text()).isEmpty());
    m_buttons[1]->setEnabled(m_fileBytes.has_value());
}

void ImageWizardPage::showPreview()
{
    m_previewLabel->setPixmap(m_shownImage.isNull() ? m_placeholder : m_shownImage);
}

} // namespace quillmere
