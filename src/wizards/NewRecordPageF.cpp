/*
 * Lays out the fields of a note list and turns a chosen picture file into the bytes to be stored.
 * The button leads through choosePicture() to loadPicture(), which reads, decodes, scales and
 * encodes the file before it fills the two byte members and the preview. NewRecordWizardF later
 * takes the values from the getters. The note and the picture may stay empty.
 */
#include "wizards/NewRecordPageF.h"

#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "platform/base/ImageError.h"
#include "platform/base/ImageScaler.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/wizards/PageCompleteListener.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace quillmere {

namespace {

// The preview's longer side.
constexpr int PREVIEW_SIZE = 120;

} // namespace

NewRecordPageF::NewRecordPageF()
    : RecordWizardPage(AppConstants::KIND_RECORD_F, AppConstants::DESCRIPTION_RECORD_F)
{ }

void NewRecordPageF::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setColumnStretch(1, 1);
    setControl(container);

    addLabel(grid, 0, 0, AppConstants::LABEL_NAME);
    m_nameText = addText(grid, 0, 1, 2, NAME_LIMIT, QStringLiteral("nameText"));
    (new platform::PageCompleteListener([this] { updatePageComplete(); }, this))
        ->watch(m_nameText, &QLineEdit::textChanged);
    addLabel(grid, 1, 0, AppConstants::LABEL_NOTE);
    m_noteText = addText(grid, 1, 1, 2, NOTE_LIMIT, QStringLiteral("noteText"));

    addLabel(grid, 2, 0, AppConstants::LABEL_PICTURE)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture = new QLabel(container);
    m_picture->setObjectName(QStringLiteral("picture"));
    // A fixed size keeps the row from changing its layout when a picture replaces the empty
    // preview.
    m_picture->setFixedSize(PREVIEW_SIZE, PREVIEW_SIZE);
    m_picture->setFrameShape(QFrame::StyledPanel);
    m_picture->setAlignment(Qt::AlignCenter);
    auto *choose
        = new QPushButton(AppConstants::translated(AppConstants::BUTTON_CHOOSE_PICTURE), container);
    choose->setObjectName(QStringLiteral("choosePictureButton"));
    connect(choose, &QPushButton::clicked, this, &NewRecordPageF::choosePicture);
    // The button beside the preview it fills.
    auto *pictureRow = new QHBoxLayout;
    pictureRow->addWidget(m_picture);
    pictureRow->addWidget(choose, 0, Qt::AlignTop);
    pictureRow->addStretch(1);
    grid->addLayout(pictureRow, 2, 1, 1, 2);

    m_flag = new QCheckBox(AppConstants::translated(AppConstants::LABEL_FLAG), container);
    m_flag->setObjectName(QStringLiteral("flagCheck"));
    // The flag is true for a new list unless the user clears it.
    m_flag->setChecked(true);
    grid->addWidget(m_flag, 3, 1, 1, 2);
    grid->setRowStretch(4, 1);

    updatePageComplete();
}

// Reads the check box itself, so createControl() must have run.
bool NewRecordPageF::getFlag() const
{
    return m_flag->isChecked();
}

// The original bytes are kept as read from the file, not encoded again. Both members are assigned
// only once encoding has succeeded, so an ImageError up to that point leaves the former pair in
// place.
bool NewRecordPageF::loadPicture(const QString &path)
{
    try {
        const QByteArray bytes = platform::ImageScaler::readFile(path);
        const QImage image = platform::ImageScaler::decode(bytes);
        const QImage scaled = platform::ImageScaler::scaleToLongerSide(
            image, AppActivator::getDefault()->getPictureWidth());
        m_scaledBytes = platform::ImageScaler::encodeJpeg(scaled);
        m_pictureBytes = bytes;
        // The preview's longer side is 116, four pixels less than the label's, so a picture of
        // 1160 by 580 is shown as 116 by 58.
        m_picture->setPixmap(
            QPixmap::fromImage(platform::ImageScaler::scaleToLongerSide(image, PREVIEW_SIZE - 4)));
        return true;
    } catch (const platform::ImageError &error) {
        platform::DialogService::instance().openError(getControl(), getTitle(),
            AppConstants::translated(AppConstants::PICTURE_FAILED).arg(error.message()));
        return false;
    }
}

// A cancelled dialog gives no path and changes nothing. The result of loadPicture() can be ignored
// here, because it has already told the user of a failure.
void NewRecordPageF::choosePicture()
{
    const std::optional<QString> path = platform::DialogService::instance().chooseOpenFile(
        getControl(), AppConstants::translated(AppConstants::LABEL_PICTURE), QDir::homePath(),
        AppConstants::translated(AppConstants::PICTURE_FILTER));
    if (path)
        loadPicture(*path);
}

// The guard covers calls before createControl() has made the name field. A name of spaces alone
// does not complete the page.
void NewRecordPageF::updatePageComplete()
{
    if (!m_nameText)
        return;
    setPageComplete(platform::PageCompleteListener::holds(
        platform::PageCompleteListener::Condition::TrimmedTextPresent, m_nameText->text()));
}

} // namespace quillmere
