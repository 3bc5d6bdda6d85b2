#include "pages/PictureSection.h"

#include "core/AppActivator.h"
#include "editors/AppFormPageBase.h"
#include "editors/PictureViewerDialog.h"
#include "model/AppConstants.h"
#include "model/ImageRecord.h"
#include "pages/SharedTextTable.h"
#include "platform/base/ImageScaler.h"
#include "platform/base/ImageError.h"
#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace quillmere {

namespace {


// The picture to show: the scaled copy, else the file itself.
QImage decodedPicture(const ImageRecord &picture)
{
    for (const auto &bytes : { picture.getScaledImageData(), picture.getImageData() }) {
        if (bytes && !bytes->isEmpty()) {
            try {
                return platform::ImageScaler::decode(*bytes);
            } catch (const platform::ImageError &) {
                // Try the other copy; without one the placeholder shows.
            }
        }
    }
    return {};
}

} // namespace

PictureSection::PictureSection(AppFormPageBase &page, platform::ManagedForm *managedForm,
    Getter picture, Setter setPicture, std::function<void()> changed)
    : QObject(&page)
    , m_picture(std::move(picture))
    , m_setPicture(std::move(setPicture))
    , m_changed(std::move(changed))
{
    using platform::GridData;
    const AppActivator *activator = AppActivator::getDefault();
    m_width = activator ? activator->getPictureWidth() : 300;
    m_height = activator ? activator->getPictureHeight() : 200;

    platform::FormToolkit &toolkit = managedForm->getToolkit();
    m_section = page.createSection(managedForm, tr("Picture"), tr("A picture of the record."));
    QWidget *client = m_section->getClient();
    auto *grid = new platform::GridLayout(client, 1);
    grid->setVerticalSpacing(10);

    GridData labelData(GridData::CENTER, GridData::BEGINNING, true, false);
    labelData.widthHint = m_width;
    labelData.heightHint = m_height;
    m_label = toolkit.createLabel(client, QString(), labelData);
    m_label->setObjectName(QStringLiteral("pictureLabel"));
    m_label->setAlignment(Qt::AlignCenter);

    std::vector<QPushButton *> buttons;
    QWidget *box = platform::FormControlHelper::createButtonBox(client,
        { tr("Load..."), tr("Clear"), tr("View...") }, buttons, false);
    platform::setLayoutData(box, GridData(GridData::END, GridData::CENTER, false, false));
    if (buttons.size() < m_buttons.size())
        throw std::out_of_range("The picture section lacks a button");
    const char *names[] = { "loadPictureButton", "clearPictureButton", "viewPictureButton" };
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i] = buttons[i];
        m_buttons[i]->setObjectName(QLatin1String(names[i]));
    }
    const auto guarded = [](const char *what, const std::function<void()> &action) {
        return [what, action] {
            try {
                action();
            } catch (const std::exception &error) {
                LOG4CXX_ERROR(platform::logger("quillmere.PictureSection"), what << ": " << error.what());
            }
        };
    };
    connect(m_buttons[LOAD], &QPushButton::clicked, this,
        guarded("Loading a picture", [this] { choose(); }));
    connect(m_buttons[CLEAR], &QPushButton::clicked, this,
        guarded("Clearing the picture", [this] { clear(); }));
    connect(m_buttons[VIEW], &QPushButton::clicked, this,
        guarded("Showing the picture", [this] { view(); }));
}

void PictureSection::refresh()
{
    if (!m_label)
        return;
    using platform::GridData;
    const std::shared_ptr<ImageRecord> picture = m_picture();
    const QImage image = picture ? decodedPicture(*picture) : QImage();
    GridData data = GridData::of(m_label);
    if (image.isNull()) {
        data.widthHint = m_width;
        data.heightHint = m_height;
        const QPixmap placeholder
            = SharedTextTable::getImage(QLatin1String(SharedTextTable::IMAGE_PLACEHOLDER));
        m_label->setPixmap(placeholder.isNull()
                ? QPixmap()
                : placeholder.scaled(m_width, m_height, Qt::KeepAspectRatio,
                      Qt::SmoothTransformation));
    } else {
        const QImage shown = platform::ImageScaler::scaleToLongerSide(image, m_width);
        data.widthHint = shown.width();
        data.heightHint = shown.height();
        m_label->setPixmap(QPixmap::fromImage(shown));
    }
    platform::setLayoutData(m_label, data);
    updateButtons();
    if (m_section && m_section->getClient())
        m_section->getClient()->updateGeometry();
}

void PictureSection::updateButtons()
{
    const bool present = m_picture() != nullptr;
    if (m_buttons[CLEAR])
        m_buttons[CLEAR]->setEnabled(present);
    if (m_buttons[VIEW])
        m_buttons[VIEW]->setEnabled(present);
}

bool PictureSection::loadFile(const QString &path)
{
    QByteArray bytes;
    QByteArray scaled;
    try {
        bytes = platform::ImageScaler::readFile(path);
        const QImage image = platform::ImageScaler::decode(bytes);
        scaled = platform::ImageScaler::encodeJpeg(
            platform::ImageScaler::scaleToLongerSide(image, m_width));
    } catch (const platform::ImageError &error) {
        platform::DialogService::instance().openError(m_label ? m_label->window() : nullptr,
            tr("Picture"),
            AppConstants::translated(AppConstants::PICTURE_FAILED).arg(error.message()));
        return false;
    }
    std::shared_ptr<ImageRecord> picture = m_picture();
    if (!picture)
        picture = std::make_shared<ImageRecord>();
    picture->setImageData(bytes);
    picture->setScaledImageData(scaled);
    picture->setName(QFileInfo(path).completeBaseName());
    m_setPicture(picture);
    refresh();
    m_changed();
    return true;
}

void PictureSection::choose()
{
    const std::optional<QString> path = platform::DialogService::instance().chooseOpenFile(
        m_label ? m_label->window() : nullptr, tr("Load Picture"), QDir::homePath(),
        AppConstants::translated(AppConstants::PICTURE_FILTER));
    if (path)
        loadFile(*path);
}

void PictureSection::clear()
{
    if (!m_picture())
        return;
    m_setPicture(nullptr);
    refresh();
    if (m_buttons[LOAD])
        m_buttons[LOAD]->setFocus();
    m_changed();
}

void PictureSection::view()
{
    const std::shared_ptr<ImageRecord> picture = m_picture();
    if (!picture)
        return;
    std::shared_ptr<ImageRecord> copy = PictureViewerDialog::viewingCopy(*picture);
    // A picture loaded since the last save has no id yet: the viewer shows its bytes.
    if (!copy->getImageData())
        copy->setImageData(picture->getImageData());
    PictureViewerDialog::view(m_label ? m_label->window() : nullptr, tr("Picture"), { copy }, 0);
}

} // namespace quillmere
