/*
 * Lets the user edit the captioned pictures of the working DetailProfileRecord in a sorted table
 * beside a preview. The table, the buttons and the description box all work on m_selectedPicture,
 * which follows the table selection. Changes go straight into the working record, after which the
 * affected widgets are brought up to date and the context is told to recheck its dirty state.
 * Display order comes from the position numbers and not from the order of the list. showSelected
 * is the one place that fills or hides the preview, and it needs both sections to have been built.
 */
#include "pages/EntryPicturesPage.h"

#include "core/AppActivator.h"
#include "editors/PictureViewerDialog.h"
#include "editors/RecordWorkingCopy.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "model/AppConstants.h"
#include "model/CaptionedImageRecord.h"
#include "model/DetailProfileRecord.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "pages/ImageDataConverter.h"
#include "pages/ItemPositionSorter.h"
#include "pages/PictureFile.h"
#include "pages/RecordPageFields.h"
#include "pages/SharedTextTable.h"
#include "platform/base/ImageError.h"
#include "platform/base/ImageScaler.h"
#include "platform/base/JavaText.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/dialogs/MultiLineTextLimit.h"
#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/ColumnLabelProvider.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/viewers/TableViewerColumn.h"
#include "wizards/NewDetailEntryWizardA.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillmere {

namespace {

// How a new picture is made when no other source was set: the picture wizard,
// which checks and scales the chosen file and takes its name and note.
std::shared_ptr<ImageRecord> pictureFromWizard(QWidget *shell)
{
    NewDetailEntryWizardA wizard(true);
    if (!wizard.open(shell))
        return nullptr;
    return wizard.getResult();
}

// Holds the one source shared by all pages. It starts as an empty function, which addPicture takes
// as the sign to use the wizard.
EntryPicturesPage::PictureSource &pictureSource()
{
    static EntryPicturesPage::PictureSource source;
    return source;
}

// Gives a sort key for any element. A missing position, or an element of another type, yields the
// smallest 64-bit value; positions are 32-bit, so such an element sorts before every numbered
// picture.
int64_t positionOf(const platform::ObjectPtr &element)
{
    const auto *picture = dynamic_cast<const CaptionedImageRecord *>(element.get());
    if (!picture || !picture->getPosition())
        return std::numeric_limits<int64_t>::min();
    return *picture->getPosition();
}

// The columns of the pictures table: position, picture name, description.
class PictureRowLabelProvider : public platform::ColumnLabelProvider
{
public:
    explicit PictureRowLabelProvider(int column)
        : m_column(column)
    { }

    // Position, image and caption are all optional, so each missing one gives an empty cell.
    QString getText(const platform::ObjectPtr &element) const override
    {
        const auto *picture = dynamic_cast<const CaptionedImageRecord *>(element.get());
        if (!picture)
            return {};
        switch (m_column) {
        case 0:
            return picture->getPosition() ? QString::number(*picture->getPosition()) : QString();
        case 1:
            return picture->getImage() ? picture->getImage()->getName().value_or(QString())
                                       : QString();
        default: {
            const QString caption = picture->getCaption()
                ? picture->getCaption()->getName().value_or(QString())
                : QString();
            // A caption may run over several lines but a table row shows one, so the cell gets the
            // text before the first line break: "Dusk\nWest side" shows as "Dusk".
            return caption.section(QLatin1Char('\n'), 0, 0);
        }
        }
    }

    // Only the name column has an icon, and only while the picture has an image, so a row whose
    // image was cleared loses it.
    QIcon getImage(const platform::ObjectPtr &element) const override
    {
        if (m_column != 1)
            return {};
        const auto *picture = dynamic_cast<const CaptionedImageRecord *>(element.get());
        return picture && picture->getImage()
            ? QIcon(SharedTextTable::getImage(QLatin1String(SharedTextTable::IMAGE_PICTURE)))
            : QIcon();
    }

private:
    int m_column;
};

} // namespace

EntryPicturesPage::EntryPicturesPage(platform::FormEditor *editor, RecordWorkingCopy *context,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : AppFormPageBase(editor, QString::fromLatin1(PAGE_ID), tr("Pictures"))
    , m_context(context)
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
{
    // The preview size is read once, when the page is made, and falls back to 300 by 200 without
    // an activator. Later code uses m_previewSize as the fixed frame of the preview.
    AppActivator *activator = AppActivator::getDefault();
    m_previewSize = QSize(activator ? activator->getPictureWidth() : 300,
        activator ? activator->getPictureHeight() : 200);
}

EntryPicturesPage::~EntryPicturesPage() = default;

// Affects every page at once because the source is static, and takes effect at the next
// addPicture.
void EntryPicturesPage::setPictureSource(PictureSource source)
{
    pictureSource() = std::move(source);
}

// Asks the context for the record at each call and keeps no copy, so the page follows the context
// if its working record is replaced. The context must have a working record whenever this is
// called.
DetailProfileRecord &EntryPicturesPage::working() const
{
    return *m_context->getWorkingRecord();
}

// Scales so that the longer side becomes previewEdge. At edge 300, 400 x 800 gives 400 * 300 / 800
// = 150 by 300, and 800 x 600 gives 300 by 300 / 800 * 600 = 225. An empty size gives a square of
// the edge.
QSize EntryPicturesPage::previewSizeFor(const QSize &size, int previewEdge)
{
    const int width = size.width();
    const int height = size.height();
    if (width <= 0 || height <= 0)
        return { previewEdge, previewEdge };
    // A square picture takes this branch too. The product is formed in 64 bits so that a large
    // width cannot overflow, and the lower bound of 1 keeps a very narrow picture from vanishing.
    if (height >= width)
        return { std::max(1, static_cast<int>(int64_t(width) * previewEdge / height)), previewEdge };
    // For a very flat picture the rounded height can be 0: 10000 x 10 at edge 300 gives 0.3, which
    // is raised to 1.
    return { previewEdge,
        std::max(1, static_cast<int>(std::lround(double(previewEdge) / width * height))) };
}

// The sections come before showSelected because that writes to the preview label, the description
// box and the buttons. With nothing selected yet, this first call hides the preview section.
void EntryPicturesPage::createFormContent(platform::ManagedForm *managedForm)
{
    platform::ScrolledForm *form = managedForm->getForm();
    managedForm->getToolkit().decorateFormHeading(form);
    form->setText(tr("Detail Profile") + tr(": ") + getTitle());
    auto *columns = new platform::ColumnLayout(form->getBody(), 2, 2);
    columns->setColumnSpacing(10, 10);
    columns->setMargins(0, 10, 5, 10);
    createPicturesSection(managedForm);
    createPreviewSection(managedForm);
    showSelected();
}

void EntryPicturesPage::createPicturesSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    m_picturesSection = createSection(
        managedForm, tr("Pictures"), tr("The pictures of the profile, in the order shown."));
    QWidget *client = m_picturesSection->getClient();
    new platform::GridLayout(client, 2);

    m_viewer = new platform::TableViewer(client);
    m_viewer->setHeaderVisible(true);
    m_viewer->setLinesVisible(false);
    QTableView *table = m_viewer->getTable();
    table->setObjectName(QStringLiteral("picturesTable"));
    GridData tableData(GridData::FILL_HORIZONTAL);
    tableData.heightHint = 400;
    tableData.verticalIndent = 10;
    platform::setLayoutData(table, tableData);
    client->layout()->addWidget(table);
    const QString titles[] = { AppConstants::translated(AppConstants::LABEL_POSITION),
        tr("Picture"), tr("Description") };
    const int widths[] = { 40, 140, 160 };
    for (int column = 0; column < 3; ++column) {
        auto *viewerColumn = new platform::TableViewerColumn(m_viewer);
        viewerColumn->setText(titles[column]);
        viewerColumn->setWidth(widths[column]);
        viewerColumn->setLabelProvider(std::make_shared<PictureRowLabelProvider>(column));
    }
    table->horizontalHeader()->setStretchLastSection(true);
    m_viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    // Rows are sorted here and not in the record, which is why move only has to change positions
    // and refresh.
    m_viewer->setComparator(ItemPositionSorter::of<CaptionedImageRecord>());
    // The function goes through working() each time it is called, so a refresh sees a list that
    // addPicture created or removePicture set to null. An absent list gives an empty table.
    m_viewer->setInput(std::make_shared<platform::ListInput>([this] {
        platform::ElementList elements;
        if (const auto &pictures = working().getSecondItems())
            elements.assign(pictures->begin(), pictures->end());
        return elements;
    }));
    // Only the first selected element counts. An empty selection sets m_selectedPicture to null,
    // and showSelected then hides the preview.
    connect(m_viewer, &platform::StructuredViewer::selectionChanged, this, [this] {
        const platform::ElementList selection = m_viewer->getSelectedElements();
        m_selectedPicture = selection.empty()
            ? nullptr
            : std::dynamic_pointer_cast<CaptionedImageRecord>(selection.front());
        showSelected();
    });

    std::vector<QPushButton *> buttons;
    QWidget *box = platform::FormControlHelper::createButtonBox(client,
        { tr("&Add..."), tr("&Remove"), tr("&Up"), tr("&Down") }, buttons, true);
    GridData boxData(GridData::VERTICAL_ALIGN_BEGINNING);
    boxData.verticalIndent = 10;
    platform::setLayoutData(box, boxData);
    client->layout()->addWidget(box);
    // Labels, object names and click handlers share one order: add, remove, up, down.
    // updateButtons and getTableButton rely on the same indexes, so a new button must be entered
    // in all of these places.
    const char *names[] = { "addPictureButton", "removePictureButton", "pictureUpButton",
        "pictureDownButton" };
    for (std::size_t i = 0; i < 4; ++i) {
        buttons[i]->setObjectName(QLatin1String(names[i]));
        m_tableButtons[i] = buttons[i];
    }
    connect(buttons[0], &QPushButton::clicked, this, [this] { addPicture(); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { removePicture(); });
    connect(buttons[2], &QPushButton::clicked, this, [this] { moveUp(); });
    connect(buttons[3], &QPushButton::clicked, this, [this] { moveDown(); });
}

void EntryPicturesPage::createPreviewSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    m_previewSection = createSection(
        managedForm, tr("Preview"), tr("The chosen picture and its description."));
    QWidget *client = m_previewSection->getClient();
    auto *grid = new platform::GridLayout(client, 2);
    grid->setMarginLeft(1);
    grid->setMarginTop(1);
    grid->setMarginRight(1);
    grid->setMarginBottom(1);

    // The label starts at the full preview size; showPreview replaces this layout data with the
    // size of the picture it draws.
    GridData previewData(m_previewSize.width(), m_previewSize.height());
    previewData.verticalIndent = 10;
    m_previewLabel = toolkit.createLabel(client, QString(), previewData);
    m_previewLabel->setObjectName(QStringLiteral("previewLabel"));
    m_previewLabel->setAlignment(Qt::AlignCenter);

    std::vector<QPushButton *> buttons;
    QWidget *box = platform::FormControlHelper::createButtonBox(client,
        { tr("&Choose..."), tr("C&lear"), tr("&View...") }, buttons, true);
    GridData boxData(GridData::VERTICAL_ALIGN_BEGINNING);
    boxData.verticalIndent = 10;
    platform::setLayoutData(box, boxData);
    client->layout()->addWidget(box);
    const char *names[] = { "choosePictureImageButton", "clearPictureImageButton",
        "viewPicturesButton" };
    for (std::size_t i = 0; i < 3; ++i) {
        buttons[i]->setObjectName(QLatin1String(names[i]));
        m_previewButtons[i] = buttons[i];
    }
    // A cancelled file choice gives no path and leaves the picture untouched. The other outcome
    // goes through loadImage, which reports its own errors.
    connect(buttons[0], &QPushButton::clicked, this, [this] {
        const std::optional<QString> path
            = PictureFile::choose(getPartControl(), tr("Choose a Picture"));
        if (path)
            loadImage(*path);
    });
    connect(buttons[1], &QPushButton::clicked, this, [this] { clearImage(); });
    connect(buttons[2], &QPushButton::clicked, this, [this] { viewPictures(); });

    GridData labelData;
    labelData.verticalAlignment = GridData::BEGINNING;
    labelData.verticalIndent = 10;
    labelData.horizontalSpan = 2;
    toolkit.createLabel(client, tr("Description") + QLatin1Char(':'), labelData);
    GridData descriptionData(GridData::FILL_HORIZONTAL);
    descriptionData.heightHint = 202;
    descriptionData.horizontalSpan = 2;
    m_descriptionText = toolkit.createMultiLineText(client, QString(), descriptionData);
    m_descriptionText->setObjectName(QStringLiteral("descriptionText"));
    platform::MultiLineTextLimit::apply(m_descriptionText, DESCRIPTION_LIMIT);
    RecordPageFields::attachShared(
        m_descriptionText, m_keyListener, m_mouseListener, m_focusListener);
    // textChanged also fires when showSelected fills the box, so descriptionEdited has to tell the
    // two apart by m_updating.
    connect(m_descriptionText, &QPlainTextEdit::textChanged, this,
        &EntryPicturesPage::descriptionEdited);
}

// May be called before the form content exists, in which case there is no table to focus.
// Otherwise the first row is selected when none is, so that the preview has something to show.
void EntryPicturesPage::setFocus()
{
    AppFormPageBase::setFocus();
    if (!m_viewer)
        return;
    m_viewer->getTable()->setFocus();
    if (m_viewer->getSelectionIndex() < 0 && m_viewer->getItemCount() > 0)
        selectRow(0);
}

// An index outside the table is ignored. The method sets m_selectedPicture and calls showSelected
// itself, so its callers do not depend on the viewer reporting the selection; if the viewer does
// report it, the same work is done twice with the same result.
void EntryPicturesPage::selectRow(int index)
{
    if (!m_viewer || index < 0 || index >= m_viewer->getItemCount())
        return;
    const platform::ObjectPtr element = m_viewer->getElementAt(index);
    m_viewer->setSelection(platform::ElementList { element }, true);
    m_selectedPicture = std::dynamic_pointer_cast<CaptionedImageRecord>(element);
    showSelected();
}

void EntryPicturesPage::showSelected()
{
    if (!m_previewSection)
        return;
    // Guards the setPlainText below. Without the flag, merely selecting a picture would run
    // descriptionEdited, which would write the trimmed text back into the caption and recheck the
    // dirty state.
    m_updating = true;
    if (m_selectedPicture) {
        showPreview();
        const auto &caption = m_selectedPicture->getCaption();
        m_descriptionText->setPlainText(caption ? caption->getName().value_or(QString()) : QString());
        m_previewSection->setVisible(true);
    } else {
        m_previewSection->setVisible(false);
    }
    updateButtons();
    m_updating = false;
    // Showing or hiding the section and resizing the preview label change the space needed, so the
    // form is laid out again.
    if (platform::ManagedForm *form = getManagedForm())
        form->reflow(true);
}

// Draws from the scaled copy only, never from the full image data. No image, no scaled copy and a
// copy that cannot be decoded all end the same way, with a null QImage and the placeholder.
void EntryPicturesPage::showPreview()
{
    QImage image;
    const std::shared_ptr<ImageRecord> picture
        = m_selectedPicture ? m_selectedPicture->getImage() : nullptr;
    if (picture && picture->getScaledImageData()) {
        try {
            image = platform::ImageScaler::decode(*picture->getScaledImageData());
        } catch (const platform::ImageError &) {
            image = QImage();
        }
    }
    m_showsPlaceholder = image.isNull();
    QSize size = m_previewSize;
    if (m_showsPlaceholder) {
        m_previewLabel->setPixmap(
            SharedTextTable::getImage(QLatin1String(SharedTextTable::IMAGE_PLACEHOLDER))
                .scaled(m_previewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        // The width of the preview frame serves as the edge for both directions. With a frame of
        // 300 by 200, an upright picture is therefore drawn 300 high and the label grows beyond
        // the frame's height.
        size = previewSizeFor(image.size(), m_previewSize.width());
        m_previewLabel->setPixmap(
            QPixmap::fromImage(ImageDataConverter::scale(image, size.width(), size.height())));
    }
    // The label takes the size of what it shows, for example 300 by 225 for an 800 x 600 scaled
    // copy, while the placeholder keeps the whole frame.
    platform::GridData data(size.width(), size.height());
    data.verticalIndent = 10;
    platform::setLayoutData(m_previewLabel, data);
}

// Depends on the viewer's current count and selection, so it must run after a refresh and not
// before. With three rows and the first selected, Remove and Down are on and Up is off; with a
// single row, only Remove joins Add. Add and Choose are not switched off here.
void EntryPicturesPage::updateButtons()
{
    const int count = m_viewer ? m_viewer->getItemCount() : 0;
    const int selected = m_viewer ? m_viewer->getSelectionIndex() : -1;
    const bool hasImage = m_selectedPicture && m_selectedPicture->getImage();
    const bool enabled[] = { true, count > 0 && selected >= 0, count >= 2 && selected >= 1,
        count > 1 && selected >= 0 && selected < count - 1 };
    for (std::size_t i = 0; i < 4; ++i) {
        if (m_tableButtons[i])
            m_tableButtons[i]->setEnabled(enabled[i]);
    }
    if (m_previewButtons[1])
        m_previewButtons[1]->setEnabled(hasImage);
    if (m_previewButtons[2])
        m_previewButtons[2]->setEnabled(hasImage);
}

// Runs at each change of the text, so caption and dirty state keep up with typing. The trimmed
// text is stored, while the box itself keeps the spaces the user typed.
void EntryPicturesPage::descriptionEdited()
{
    if (m_updating || !m_selectedPicture)
        return;
    const QString text = platform::JavaText::trim(m_descriptionText->toPlainText());
    // Text made up only of blanks counts as no description: the caption is dropped and not kept
    // with an empty name. The next visible character creates a new one below.
    if (text.isEmpty()) {
        m_selectedPicture->setCaption(nullptr);
    } else {
        if (!m_selectedPicture->getCaption())
            m_selectedPicture->setCaption(std::make_shared<LookupItem>());
        m_selectedPicture->getCaption()->setName(text);
    }
    // The description column reads the caption when it is painted, so a repaint is enough. A full
    // refresh at each keystroke would rebuild the rows and could disturb the selection.
    if (m_viewer)
        m_viewer->getTable()->viewport()->update();
    m_context->updateDirty();
}

// Returns a sorted copy, leaving the record's list as it is. The sort is stable, so pictures with
// equal or missing positions keep their list order; an absent list gives an empty vector.
std::vector<std::shared_ptr<CaptionedImageRecord>> EntryPicturesPage::inOrder() const
{
    std::vector<std::shared_ptr<CaptionedImageRecord>> pictures;
    if (const auto &list = working().getSecondItems())
        pictures.assign(list->begin(), list->end());
    std::stable_sort(pictures.begin(), pictures.end(),
        [](const auto &a, const auto &b) { return positionOf(a) < positionOf(b); });
    return pictures;
}

// Appends a picture made by the source or the wizard, and selects it. When the user gives up,
// false is returned before anything in the record has changed.
bool EntryPicturesPage::addPicture()
{
    const PictureSource &source = pictureSource();
    const std::shared_ptr<ImageRecord> image
        = source ? source(getPartControl()) : pictureFromWizard(getPartControl());
    if (!image)
        return false;
    DetailProfileRecord &record = working();
    auto picture = std::make_shared<CaptionedImageRecord>();
    picture->setImage(image);
    // The picture's note becomes the caption.
    if (const auto note = image->getLookupItem()) {
        // The note is taken off the image in any case, so it is not held in two places. A note
        // with a blank name is then dropped, matching descriptionEdited, which keeps no empty
        // caption.
        image->setLookupItem(nullptr);
        if (note->getName() && !platform::JavaText::trim(*note->getName()).isEmpty())
            picture->setCaption(note);
    }
    picture->setParentId(record.getId());
    if (!record.getSecondItems())
        record.setSecondItems(std::make_shared<std::vector<std::shared_ptr<CaptionedImageRecord>>>());
    // Must be worked out before push_back: with two pictures in the list the new one gets 2 + 1 =
    // 3. This relies on positions running from 1 without gaps, which removePicture keeps up by
    // closing them.
    picture->setPosition(static_cast<int32_t>(record.getSecondItems()->size()) + 1);
    record.getSecondItems()->push_back(picture);
    if (m_viewer) {
        m_viewer->refresh();
        // The new picture has the highest position and so stands in the last row.
        selectRow(m_viewer->getItemCount() - 1);
    }
    m_context->updateDirty();
    return true;
}

bool EntryPicturesPage::removePicture()
{
    if (!m_selectedPicture)
        return false;
    if (!platform::DialogService::instance().openConfirm(getPartControl(), tr("Remove Picture"),
            tr("Remove the selected picture from the profile?")))
        return false;
    // This copy keeps the picture alive and comparable after it leaves the list and
    // m_selectedPicture is reset. The row is noted now as well, because the refresh below loses
    // it.
    const std::shared_ptr<CaptionedImageRecord> removed = m_selectedPicture;
    const int row = m_viewer ? m_viewer->getSelectionIndex() : 0;
    DetailProfileRecord &record = working();
    if (const auto &pictures = record.getSecondItems()) {
        pictures->erase(std::remove(pictures->begin(), pictures->end(), removed), pictures->end());
        // The pictures after it close up.
        const int64_t position = positionOf(removed);
        // Removing position 2 from 1, 2, 3, 4 turns 3 into 2 and 4 into 3, while 1 stays. Pictures
        // without a position are passed over.
        for (const auto &picture : *pictures) {
            if (picture->getPosition() && *picture->getPosition() > position)
                picture->setPosition(*picture->getPosition() - 1);
        }
        // The record has no list while it has no pictures, so an emptied one is replaced by null;
        // addPicture creates it again.
        if (pictures->empty())
            record.setSecondItems(nullptr);
    }
    m_selectedPicture = nullptr;
    if (m_viewer) {
        m_viewer->refresh();
        // Selects the picture that moved into the freed row, or the new last one: after removing
        // row 2 of three rows, min(2, 1) selects row 1.
        if (m_viewer->getItemCount() > 0)
            selectRow(std::min(row, m_viewer->getItemCount() - 1));
        else
            showSelected();
    }
    m_context->updateDirty();
    return true;
}

bool EntryPicturesPage::moveUp()
{
    return move(-1);
}

bool EntryPicturesPage::moveDown()
{
    return move(1);
}

// Finds the neighbour in sorted order and swaps the two position numbers; the list itself is not
// reordered. Moving the third of 1, 2, 3 up gives it position 2 and its neighbour 3. At either
// end, or without a numbered selection, it returns false and changes nothing.
bool EntryPicturesPage::move(int by)
{
    if (!m_selectedPicture || !m_selectedPicture->getPosition())
        return false;
    const std::vector<std::shared_ptr<CaptionedImageRecord>> pictures = inOrder();
    const auto at = std::find(pictures.begin(), pictures.end(), m_selectedPicture);
    const auto index = at - pictures.begin();
    const auto other = index + by;
    // For a picture that was not found, index equals the size of the list, so the test of at is
    // needed: moving up would otherwise yield a valid neighbour.
    if (at == pictures.end() || other < 0 || other >= static_cast<int64_t>(pictures.size()))
        return false;
    const std::shared_ptr<CaptionedImageRecord> &neighbour = pictures[static_cast<std::size_t>(other)];
    const std::optional<int32_t> position = m_selectedPicture->getPosition();
    m_selectedPicture->setPosition(neighbour->getPosition());
    neighbour->setPosition(position);
    // A refresh can report a changed selection, which overwrites m_selectedPicture, so the picture
    // to look for is kept here.
    const std::shared_ptr<CaptionedImageRecord> moved = m_selectedPicture;
    if (m_viewer) {
        m_viewer->refresh();
        for (int row = 0; row < m_viewer->getItemCount(); ++row) {
            if (m_viewer->getElementAt(row) == moved)
                selectRow(row);
        }
    }
    m_context->updateDirty();
    return true;
}

// Prepares the file first and touches the record only when that worked, so a failed load leaves
// the former image in place.
bool EntryPicturesPage::loadImage(const QString &path)
{
    if (!m_selectedPicture)
        return false;
    AppActivator *activator = AppActivator::getDefault();
    const std::optional<PreparedPicture> prepared
        = PictureFile::prepareOrReport(getPartControl(), tr("Choose a Picture"), path,
            { activator ? activator->getPictureWidth() : m_previewSize.width(), 0, true });
    if (!prepared)
        return false;
    // An image record that is already there is reused and only its bytes, scaled copy and name are
    // replaced. Whatever else it holds stays.
    auto picture = m_selectedPicture->getImage();
    if (!picture) {
        picture = std::make_shared<ImageRecord>();
        m_selectedPicture->setImage(picture);
    }
    picture->setImageData(prepared->bytes);
    picture->setScaledImageData(prepared->jpeg);
    // Drops the folder and only the last suffix: "lake.view.png" becomes "lake.view".
    picture->setName(QFileInfo(path).completeBaseName());
    showSelected();
    m_context->updateDirty();
    return true;
}

// Removes the image but keeps the row, its position and its caption, so that another image can be
// chosen for it.
void EntryPicturesPage::clearImage()
{
    if (!m_selectedPicture || !m_selectedPicture->getImage())
        return;
    m_selectedPicture->setImage(nullptr);
    showSelected();
    // showSelected has just disabled the Clear button that was clicked, so the focus is passed to
    // Choose.
    if (m_previewButtons[0])
        m_previewButtons[0]->setFocus();
    m_context->updateDirty();
}

// Hands the viewer copies, in display order, of all pictures that have an image, and opens it at
// the selected one.
void EntryPicturesPage::viewPictures()
{
    PictureViewerDialog::Pictures copies;
    int start = 0;
    for (const auto &picture : inOrder()) {
        if (!picture->getImage())
            continue;
        // The start counts copies and not rows, because pictures without an image are skipped.
        // With the third of three selected and the second lacking an image, start is 1. It stays 0
        // if the selected picture has no image.
        if (picture == m_selectedPicture)
            start = static_cast<int>(copies.size());
        copies.push_back(PictureViewerDialog::viewingCopy(*picture->getImage()));
    }
    if (!copies.empty())
        PictureViewerDialog::view(getPartControl(), tr("Pictures"), std::move(copies), start);
}

} // namespace quillmere
