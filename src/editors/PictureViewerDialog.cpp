/*
 * Steps through a list of pictures and loads the bytes of each only when it comes up.
 * configureShell derives the view size from the screen, and showPicture scales into that size, so
 * the shell must be configured before the dialog area is built. step moves the index, refreshes
 * the buttons and calls showPicture, which first releases what it had loaded for the picture just
 * left. m_previousIndex and m_bytesWerePresent carry that knowledge from one picture to the next.
 */
#include "editors/PictureViewerDialog.h"

#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "core/RecordDaoConstants.h"
#include "model/AppConstants.h"
#include "model/ImageRecord.h"
#include "pages/ImageDataConverter.h"
#include "pages/SharedTextTable.h"
#include "platform/base/ImageScaler.h"
#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DialogService.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace quillmere {

namespace {

log4cxx::LoggerPtr log()
{
    static const auto instance = platform::logger("quillmere.editors.PictureViewerDialog");
    return instance;
}

} // namespace

PictureViewerDialog::PictureViewerDialog(
    QWidget *parentShell, QString title, Pictures pictures, int index)
    : Dialog(parentShell)
    , m_title(std::move(title))
    , m_pictures(std::move(pictures))
    , m_index(index)
{ }

PictureViewerDialog::~PictureViewerDialog() = default;

void PictureViewerDialog::view(
    QWidget *parentShell, const QString &title, Pictures pictures, int index)
{
    // Tested before the list is moved into the dialog, because the members index into it without a
    // further check in some places.
    if (index < 0 || index >= int(pictures.size()))
        return;
    AppActivator *activator = AppActivator::getDefault();
    if (!activator)
        return;
    try {
        // The returned connection is not kept; the call only shows whether the database can be
        // reached. showPicture asks for its own connection when a picture lacks its bytes.
        activator->getDataAccessHandle()->openConnection();
    } catch (const std::exception &error) {
        LOG4CXX_WARN(log(), "No connection for the pictures: " << error.what());
        platform::DialogService::instance().openError(parentShell,
            AppConstants::translated(AppConstants::PICTURE_VIEWER_TITLE),
            AppConstants::translated(AppConstants::PICTURE_VIEWER_NO_DATABASE)
                .arg(QString::fromUtf8(error.what())));
        return;
    }
    PictureViewerDialog dialog(parentShell, title, std::move(pictures), index);
    dialog.open();
}

std::shared_ptr<ImageRecord> PictureViewerDialog::viewingCopy(const ImageRecord &picture)
{
    auto copy = std::make_shared<ImageRecord>();
    copy->setId(picture.getId());
    copy->setImageData(picture.getImageData());
    return copy;
}

QSize PictureViewerDialog::shellSizeFor(const QSize &screen)
{
    const int W = screen.width();
    const int H = screen.height();
    int w = W - 100;
    int h = 3 * ((W - 100) / 4);
    // Width leads unless the height it asks for does not fit. A 1920x1080 screen gives 1820x1365
    // first; 1365 is over 980, so the height becomes 980 and the width (980 / 3) * 4 = 1304 in
    // whole numbers. A 1000x1000 screen keeps 900x675.
    if (h >= H - 100) {
        h = H - 100;
        w = ((H - 100) / 3) * 4;
    }
    return { w, h };
}

QSize PictureViewerDialog::fittedSize(const QSize &picture, const QSize &view)
{
    // Also keeps the division below from meeting a zero width or height.
    if (picture.isEmpty() || view.isEmpty())
        return {};
    // The smaller ratio wins, so neither side runs over. A 4000x3000 picture in a 1254x880 view
    // has the ratios 0.3135 and 0.2933, which gives 1173x880. Small pictures are enlarged by the
    // same rule.
    const double scale = std::min(
        double(view.width()) / picture.width(), double(view.height()) / picture.height());
    // A very long, thin picture could round to 0 on its short side; at least one pixel is kept.
    return { std::max(1, int(std::lround(picture.width() * scale))),
        std::max(1, int(std::lround(picture.height() * scale))) };
}

void PictureViewerDialog::configureShell(QDialog *shell)
{
    Dialog::configureShell(shell);
    shell->setWindowTitle(m_title);
    // Title bar, close box, resizable; not modal, so the other windows stay usable.
    shell->setModal(false);
    shell->setSizeGripEnabled(true);
    const QRect screen = platform::DialogService::instance().screenBounds();
    const QSize size = shellSizeFor(screen.size());
    shell->resize(size);
    // The screen's own origin is added so that the window is centred on that screen even when it
    // does not start at 0,0.
    shell->move(screen.x() + (screen.width() - size.width()) / 2,
        screen.y() + (screen.height() - size.height()) / 2);
    // Leaves room around the picture for the margins and the button bar: a 1304x980 window gives a
    // 1254x880 view.
    m_viewWidth = size.width() - 50;
    m_viewHeight = size.height() - 100;
}

QWidget *PictureViewerDialog::createDialogArea(QWidget *parent)
{
    auto *area = new QWidget(parent);
    auto *layout = new QVBoxLayout(area);
    m_pictureLabel = new QLabel(area);
    m_pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    m_pictureLabel->setWordWrap(true);
    m_pictureLabel->setMinimumSize(1, 1);
    layout->addWidget(m_pictureLabel, 1, Qt::AlignCenter);
    showPicture();
    return area;
}

QWidget *PictureViewerDialog::createButtonBar(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    // Added between two equal stretches, which keeps the buttons in the middle of the bar.
    createButtonsForButtonBar(bar);
    layout->addStretch(1);
    return bar;
}

void PictureViewerDialog::createButtonsForButtonBar(QWidget *parent)
{
    const auto makeButton = [&](int id, const char *image, bool defaultButton, const char *name,
                                const QString &toolTip) {
        QPushButton *button = createButton(parent, id, QString(), defaultButton);
        button->setObjectName(QLatin1String(name));
        button->setIcon(QIcon(SharedTextTable::getImage(QLatin1String(image))));
        button->setIconSize(QSize(BUTTON_SIZE - 16, BUTTON_SIZE - 16));
        button->setFixedSize(BUTTON_SIZE, BUTTON_SIZE);
        button->setToolTip(toolTip);
        return button;
    };
    m_previousButton = makeButton(
        PREVIOUS_ID, SharedTextTable::IMAGE_PREVIOUS, false, "previousButton", tr("Previous"));
    m_nextButton = makeButton(NEXT_ID, SharedTextTable::IMAGE_NEXT, true, "nextButton", tr("Next"));
    makeButton(CANCEL_ID, SharedTextTable::IMAGE_CLOSE, false, "cancelButton", tr("Close"));
    // Needs both navigation buttons, so it comes after they are made; it sets their state for the
    // starting index.
    updateNavigation();
}

void PictureViewerDialog::buttonPressed(int buttonId)
{
    if (buttonId == PREVIOUS_ID)
        step(-1);
    else if (buttonId == NEXT_ID)
        step(1);
    else
        Dialog::buttonPressed(buttonId);
}

void PictureViewerDialog::step(int by)
{
    const int next = m_index + by;
    // Checked here too, so a step past either end changes nothing, whatever state the buttons are
    // in.
    if (next < 0 || next >= int(m_pictures.size()))
        return;
    // The old index must be saved before it is overwritten, as showPicture uses it to find the
    // picture whose bytes can go.
    m_previousIndex = m_index;
    m_index = next;
    updateNavigation();
    showPicture();
}

void PictureViewerDialog::updateNavigation()
{
    // The buttons are null until the bar is built, and this method can be called from outside
    // before that. With a single picture both end up disabled.
    if (m_previousButton)
        m_previousButton->setEnabled(m_index > 0);
    if (m_nextButton)
        m_nextButton->setEnabled(m_index != int(m_pictures.size()) - 1);
}

void PictureViewerDialog::showPicture()
{
    if (!m_pictureLabel || m_index < 0 || m_index >= int(m_pictures.size()))
        return;
    // At this point m_bytesWerePresent still describes the picture being left, so this must come
    // before the flag is set for the new one. Going from picture 0, loaded here, to picture 1
    // clears the bytes of 0; had the caller supplied them, they would stay.
    if (m_previousIndex != -1 && !m_bytesWerePresent)
        m_pictures[m_previousIndex]->setImageData(std::nullopt);
    ImageRecord &picture = *m_pictures[m_index];
    m_bytesWerePresent = picture.getImageData().has_value();

    // Cleared before loading, so that a failure does not leave the former picture on display.
    m_pictureLabel->clear();
    try {
        if (!m_bytesWerePresent) {
            // The handle opens a new connection when the last one was closed.
            const auto connection
                = AppActivator::getDefault()->getDataAccessHandle()->openConnection();
            RecordDaoConstants::get().STATEMENT_CACHE_DAO.loadImageData(*connection, picture);
        }
        const QImage image
            = platform::ImageScaler::decode(picture.getImageData().value_or(QByteArray()));
        const QSize size = fittedSize(image.size(), getViewSize());
        m_pictureLabel->setFixedSize(size);
        m_pictureLabel->setPixmap(
            QPixmap::fromImage(ImageDataConverter::scale(image, size.width(), size.height())));
    } catch (const std::exception &error) {
        LOG4CXX_WARN(log(), "Showing picture " << m_index << " failed: " << error.what());
        // The label was fixed to the former picture's size; the message gets the whole view, and
        // at least one pixel each way.
        m_pictureLabel->setFixedSize(std::max(1, m_viewWidth), std::max(1, m_viewHeight));
        m_pictureLabel->setText(AppConstants::translated(AppConstants::PICTURE_VIEWER_UNREADABLE)
                                    .arg(QString::fromUtf8(error.what())));
    }
    if (QWidget *parent = m_pictureLabel->parentWidget())
        parent->updateGeometry();
}

} // namespace quillmere
