/*
 * Shows one picture of a record at a time and edits the record's list of picture links through the
 * binding. The state is a pair, m_imageIndex and m_imageCount: the index is the position of the
 * shown link, from 1, and 0 when there is none. Every button handler adjusts that pair, and where
 * needed the links' positions, and then calls updateImage, which redraws description, label,
 * buttons and layout from it. Handlers that alter the record call changed() last. A new binding or
 * another record shows only after reset(), which reads the list again.
 */
#include "pages/ImageSection.h"

#include "editors/PictureViewerDialog.h"
#include "model/ImageRecord.h"
#include "model/PositionedImageItemA.h"
#include "pages/ImageDataConverter.h"
#include "pages/SharedTextTable.h"
#include "platform/base/Errors.h"
#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/forms/TableWrapData.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <exception>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.ImageSection");
    return logger;
}

// In the order of the Button enum, as are the labels and the actions in the constructor; one loop
// index picks from all of them, so a new button needs an entry in each at the same place.
constexpr const char *BUTTON_NAMES[ImageSection::BUTTON_COUNT] = { "addImageButton",
    "removeImageButton", "moveImageLeftButton", "moveImageRightButton", "nextImageButton",
    "previousImageButton", "viewImagesButton" };

constexpr int SECTION_STYLE = platform::Section::DESCRIPTION | platform::Section::TITLE_BAR
    | platform::Section::EXPANDED | platform::Section::TWISTIE;

} // namespace

ImageSection::ImageSection(platform::ManagedForm *managedForm, QWidget *parent, int imageWidth,
    int imageHeight, QObject *owner)
    : QObject(owner)
    , m_managedForm(managedForm)
    , m_imageWidth(imageWidth)
    , m_imageHeight(imageHeight)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    platform::TableWrapData sectionData(platform::TableWrapData::FILL, platform::TableWrapData::TOP);
    sectionData.grabHorizontal = true;
    m_section = toolkit.createSection(parent, SECTION_STYLE, sectionData);
    m_section->setObjectName(QStringLiteral("imageSection"));
    m_section->setText(tr("Pictures"));
    QWidget *client = toolkit.createComposite(m_section);
    m_section->setClient(client);
    // Folding or unfolding alters the section's height, so the form has to lay itself out again.
    connect(m_section, &platform::Section::expansionStateChanged, this,
        [this](bool) { m_managedForm->reflow(false); });
    auto *grid = new platform::GridLayout(client, 2);
    grid->setMarginWidth(5);

    // Scaled once here and kept, since updateImage falls back to it whenever no picture can be
    // shown.
    m_placeholderImage = QPixmap::fromImage(ImageDataConverter::scale(
        SharedTextTable::getImage(QString::fromLatin1(SharedTextTable::IMAGE_PLACEHOLDER)).toImage(),
        imageWidth, imageHeight));
    m_imageLabel = toolkit.createLabel(client, QString(), GridData(imageWidth, imageHeight));
    m_imageLabel->setObjectName(QStringLiteral("imageLabel"));
    m_imageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_imageLabel->setPixmap(m_placeholderImage);

    const std::vector<std::optional<QString>> labels { tr("&Add Picture..."), tr("Remove"),
        tr("Move Left"), tr("Move Right"), tr("Next"), tr("Previous"), tr("View...") };
    std::vector<QPushButton *> buttons;
    QWidget *box = platform::FormControlHelper::createButtonBox(client, labels, buttons, true);
    platform::setLayoutData(box, GridData(GridData::VERTICAL_ALIGN_BEGINNING));
    const std::array<void (ImageSection::*)(), BUTTON_COUNT> actions { &ImageSection::addImage,
        &ImageSection::removeImage, &ImageSection::moveImageLeft, &ImageSection::moveImageRight,
        &ImageSection::nextImage, &ImageSection::previousImage, &ImageSection::viewImages };
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        QPushButton *button = buttons[static_cast<std::size_t>(i)];
        button->setObjectName(QLatin1String(BUTTON_NAMES[i]));
        m_buttons[static_cast<std::size_t>(i)] = button;
        const auto action = actions[static_cast<std::size_t>(i)];
        // The catch keeps an exception from leaving the slot, because Qt does not support
        // exceptions passing through its signal delivery. The user gets the message instead.
        connect(button, &QPushButton::clicked, this, [this, action] {
            try {
                (this->*action)();
            } catch (const std::exception &error) {
                LOG4CXX_ERROR(log(), "Picture button failed: " << error.what());
                platform::DialogService::instance().openError(
                    m_section, tr("Pictures"), QString::fromStdString(error.what()));
            }
        });
    }
    // No binding is set yet, so the count is still 0 and this shows the placeholder with only Add
    // enabled.
    updateImage();
}

ImageSection::~ImageSection() = default;

// Null both before a binding is set and when the record has no list, so callers test the result
// before using it.
RecordList<PositionedImageItemA> ImageSection::images() const
{
    return m_binding.images ? m_binding.images() : nullptr;
}

// Searches by stored position because a link's place in the list says nothing about it: moving a
// picture changes positions only. A link without a position never matches, and of two with the
// same position the first in the list is taken.
std::shared_ptr<PositionedImageItemA> ImageSection::linkAt(int position) const
{
    const RecordList<PositionedImageItemA> list = images();
    if (!list)
        return nullptr;
    for (const auto &link : *list) {
        if (link && link->getPosition() == position)
            return link;
    }
    return nullptr;
}

void ImageSection::reset()
{
    const RecordList<PositionedImageItemA> list = images();
    m_imageCount = list ? static_cast<int>(list->size()) : 0;
    m_imageIndex = m_imageCount > 0 ? 1 : 0;
    updateImage();
}

// An empty size once the label has been destroyed, as m_imageLabel is a QPointer.
QSize ImageSection::getShownSize() const
{
    const QPixmap shown = m_imageLabel ? m_imageLabel->pixmap() : QPixmap();
    return shown.size();
}

void ImageSection::updateImage()
{
    // The QPointer turns null when the section's widget is destroyed, which can happen while this
    // object still lives.
    if (!m_section)
        return;
    m_section->setDescription(m_imageCount == 0
            ? tr("No pictures yet.")
            : tr("Picture %1 of %2").arg(m_imageIndex).arg(m_imageCount));
    // Cleared first, so that a missing or undecodable picture ends in the placeholder and not in
    // the picture shown before.
    m_shownImage = QPixmap();
    QSize size(m_imageWidth, m_imageHeight);
    const std::shared_ptr<PositionedImageItemA> link = m_imageIndex > 0 ? linkAt(m_imageIndex) : nullptr;
    const std::shared_ptr<ImageRecord> picture = link ? link->getImage() : nullptr;
    if (picture && picture->getScaledImageData()) {
        QImage loaded;
        if (loaded.loadFromData(*picture->getScaledImageData())) {
            // The longer side gets the section's width whichever side it is: with a width of 200,
            // a 400 x 800 picture becomes 100 x 200 and an 800 x 400 one 200 x 100. The configured
            // height counts only for the placeholder.
            const QImage scaled = ImageDataConverter::scaleToLongerSide(loaded, m_imageWidth);
            m_shownImage = QPixmap::fromImage(scaled);
            size = m_shownImage.size();
        } else {
            LOG4CXX_WARN(log(), "The picture at position " << m_imageIndex << " cannot be decoded");
        }
    }
    m_imageLabel->setPixmap(m_shownImage.isNull() ? m_placeholderImage : m_shownImage);
    // Starts from the label's present layout data so that only the two size hints change.
    platform::GridData data = platform::GridData::of(m_imageLabel);
    data.widthHint = size.width();
    data.heightHint = size.height();
    platform::setLayoutData(m_imageLabel, data);
    updateImageButtons();
    relayout();
}

// Derives each state from the index and count alone. At 1 of 3, Remove, Move Right, Next and View
// are enabled; at 3 of 3, Move Left and Previous replace Move Right and Next; at 0 of 0 only Add
// is left.
void ImageSection::updateImageButtons()
{
    const auto enable = [this](Button button, bool enabled) {
        if (m_buttons[button])
            m_buttons[button]->setEnabled(enabled);
    };
    enable(ADD, true);
    enable(REMOVE, m_imageIndex > 0);
    enable(MOVE_LEFT, m_imageIndex > 1);
    enable(MOVE_RIGHT, m_imageIndex < m_imageCount);
    enable(NEXT, m_imageIndex < m_imageCount);
    enable(PREVIOUS, m_imageIndex > 1);
    enable(VIEW, m_imageIndex > 0);
}

// The label's size may have changed, so the client's layout must drop its cached sizes before the
// form measures the section again; otherwise the reflow could work with the old picture's size.
void ImageSection::relayout()
{
    if (QWidget *client = m_section->getClient(); client && client->layout())
        client->layout()->invalidate();
    m_section->updateGeometry();
    if (m_managedForm)
        m_managedForm->reflow(true);
}

// Called after the index, count and display are up to date, so a listener that asks the section
// sees the new state. Next and Previous skip it because they alter only what is shown.
void ImageSection::changed()
{
    if (m_binding.changed)
        m_binding.changed();
}

void ImageSection::addImage()
{
    if (!m_binding.images || !m_binding.setImages)
        return;
    platform::DialogService &dialogs = platform::DialogService::instance();
    const std::optional<QString> path = dialogs.chooseOpenFile(m_section, tr("Add Picture"),
        QString(), tr("Pictures (*.jpg *.jpeg *.png *.gif *.bmp);;All files (*)"));
    if (!path)
        return;
    // The file is read before the record is touched, so a failure leaves list, index and count as
    // they were. A platform::Error is reported here under this dialog's title; other standard
    // exceptions go on to the button handler.
    ImageDataConverter::PictureFile file;
    try {
        file = ImageDataConverter::readPictureFile(*path, m_imageWidth);
    } catch (const platform::Error &error) {
        LOG4CXX_WARN(log(), "Picture " << path->toStdString() << " not added: " << error.what());
        dialogs.openError(m_section, tr("Add Picture"), error.message());
        return;
    }
    auto picture = std::make_shared<ImageRecord>();
    picture->setName(file.name);
    picture->setScaledImageData(file.jpegBytes);
    picture->setImageData(file.sourceBytes);
    RecordList<PositionedImageItemA> list = images();
    // A record without pictures may have no list at all, so the first picture makes one and hands
    // it to the binding.
    if (!list) {
        list = std::make_shared<std::vector<std::shared_ptr<PositionedImageItemA>>>();
        m_binding.setImages(list);
    }
    auto link = std::make_shared<PositionedImageItemA>();
    link->setImage(picture);
    link->setParentId(m_binding.ownerId ? m_binding.ownerId() : std::nullopt);
    // The new picture goes to the end: with two links already there it gets position 3, and the
    // index then moves to it.
    link->setPosition(static_cast<int32_t>(list->size()) + 1);
    list->push_back(link);
    m_imageCount = static_cast<int>(list->size());
    m_imageIndex = m_imageCount;
    updateImage();
    changed();
}

void ImageSection::removeImage()
{
    const RecordList<PositionedImageItemA> list = images();
    const std::shared_ptr<PositionedImageItemA> link = linkAt(m_imageIndex);
    if (!list || !link)
        return;
    list->erase(std::remove(list->begin(), list->end(), link), list->end());
    // Closes the gap so that positions stay 1..n. Removing position 2 of 1, 2, 3 turns 3 into 2;
    // links before the gap keep theirs.
    for (const auto &other : *list) {
        if (other && other->getPosition() && *other->getPosition() > m_imageIndex)
            other->setPosition(*other->getPosition() - 1);
    }
    m_imageCount = static_cast<int>(list->size());
    // The previous picture is shown next, except that removing the first leaves the index at 1,
    // now the former second picture. When the last one goes, the record gets a null list, the
    // state from which addImage starts afresh.
    if (m_imageCount == 0) {
        m_imageIndex = 0;
        m_binding.setImages(nullptr);
    } else if (m_imageIndex > 1) {
        --m_imageIndex;
    }
    updateImage();
    changed();
}

// Exchanges the positions of the shown link and another, leaving the list's own order alone.
// Nothing happens when either position has no link.
void ImageSection::swapWith(int otherPosition)
{
    const std::shared_ptr<PositionedImageItemA> shown = linkAt(m_imageIndex);
    const std::shared_ptr<PositionedImageItemA> other = linkAt(otherPosition);
    if (!shown || !other)
        return;
    // Both links were looked up beforehand because they share a position between these two calls,
    // when linkAt could find the wrong one.
    other->setPosition(m_imageIndex);
    shown->setPosition(otherPosition);
    // The shown picture keeps being shown at its new place.
    m_imageIndex = otherPosition;
    updateImage();
    changed();
}

void ImageSection::moveImageLeft()
{
    if (m_imageIndex > 1)
        swapWith(m_imageIndex - 1);
}

void ImageSection::moveImageRight()
{
    if (m_imageIndex < m_imageCount)
        swapWith(m_imageIndex + 1);
}

// The bound is tested here as well as in the button states, since the method is public and can be
// called without the button.
void ImageSection::nextImage()
{
    if (m_imageIndex >= m_imageCount)
        return;
    ++m_imageIndex;
    updateImage();
}

void ImageSection::previousImage()
{
    if (m_imageIndex <= 1)
        return;
    --m_imageIndex;
    updateImage();
}

void ImageSection::viewImages()
{
    const RecordList<PositionedImageItemA> list = images();
    if (!list)
        return;
    std::vector<std::shared_ptr<PositionedImageItemA>> ordered;
    for (const auto &link : *list) {
        if (link && link->getImage())
            ordered.push_back(link);
    }
    // The list need not be in position order after moves, so the viewer gets a sorted copy. Links
    // without a position count as 0 and come first; equal ones keep their list order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) {
        return a->getPosition().value_or(0) < b->getPosition().value_or(0);
    });
    PictureViewerDialog::Pictures pictures;
    int start = 0;
    for (const auto &link : ordered) {
        // The viewer counts from 0 over the pictures passed to it. Links at positions 3, 1, 2 are
        // sorted to 1, 2, 3, so with position 2 shown the start is 1. It stays 0 when the shown
        // link has no picture.
        if (link->getPosition() == m_imageIndex)
            start = static_cast<int>(pictures.size());
        pictures.push_back(PictureViewerDialog::viewingCopy(*link->getImage()));
    }
    PictureViewerDialog::view(m_section ? m_section->window() : nullptr, tr("Pictures"),
        std::move(pictures), start);
}

} // namespace quillmere
