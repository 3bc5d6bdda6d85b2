/*
 * Lets the user pick a picture file and, when details are shown, edit its name and write a note.
 * Both the browse button and outside callers end in loadPicture, which replaces the whole choice
 * at once or leaves it alone. The name is held in a member apart from its field, so it is also
 * there when the details are hidden. Each change of file or name leads to updatePageComplete,
 * which decides whether the page is complete.
 */
#include "wizards/NewDetailEntryPageA.h"

#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "pages/PictureFile.h"
#include "platform/base/JavaText.h"
#include "platform/ui/dialogs/MultiLineTextLimit.h"
#include "wizards/ChildRecordWizard.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quillmere {

namespace {

constexpr int NOTE_HEIGHT = 100;

} // namespace

// The picture sizes are read once here, so the application's activator must exist before the page
// is made, and a later change of the sizes does not reach this page.
NewDetailEntryPageA::NewDetailEntryPageA(bool showDetails)
    : RecordWizardPage(childWizardTitle(AppConstants::KIND_PICTURE), AppConstants::DESCRIPTION_PICTURE)
    , m_showDetails(showDetails)
    , m_pictureWidth(AppActivator::getDefault()->getPictureWidth())
    , m_pictureHeight(AppActivator::getDefault()->getPictureHeight())
{ }

void NewDetailEntryPageA::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setColumnStretch(1, 1);
    setControl(container);

    m_pictureLabel = new QLabel(container);
    m_pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    m_pictureLabel->setMinimumSize(PICTURE_AREA_WIDTH, PICTURE_AREA_HEIGHT);
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    m_pictureLabel->setFrameShape(QFrame::StyledPanel);
    m_pictureLabel->setPixmap(PictureFile::placeholder({ m_pictureWidth, m_pictureHeight }));
    grid->addWidget(m_pictureLabel, 0, 1);

    addLabel(grid, 1, 0, AppConstants::LABEL_FILE);
    m_fileField = new QLineEdit(container);
    m_fileField->setObjectName(QStringLiteral("fileField"));
    m_fileField->setReadOnly(true);
    grid->addWidget(m_fileField, 1, 1);
    auto *browse = new QPushButton(
        AppConstants::translated(AppConstants::BUTTON_BROWSE) + QStringLiteral("..."), container);
    browse->setObjectName(QStringLiteral("browseButton"));
    // Push buttons in a dialog are auto-default, so without this Enter could open the file chooser
    // instead of pressing the dialog's default button.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &NewDetailEntryPageA::choosePicture);
    grid->addWidget(browse, 1, 2);

    if (m_showDetails) {
        addLabel(grid, 2, 0, AppConstants::LABEL_NAME);
        m_nameField = addText(grid, 2, 1, 1, NAME_LIMIT, QStringLiteral("nameField"));
        // Copies each edit into m_name, which getName and the completeness check read instead of
        // the field.
        connect(m_nameField, &QLineEdit::textChanged, this, [this](const QString &text) {
            m_name = text;
            updatePageComplete();
        });
        addLabel(grid, 3, 0, AppConstants::LABEL_NOTE)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_noteField = new QPlainTextEdit(container);
        m_noteField->setObjectName(QStringLiteral("noteField"));
        // Tab moves on to the next control instead of putting a tab character into the note.
        m_noteField->setTabChangesFocus(true);
        m_noteField->setFixedHeight(NOTE_HEIGHT);
        platform::MultiLineTextLimit::apply(m_noteField, NOTE_LIMIT);
        grid->addWidget(m_noteField, 3, 1);
    }
    grid->setRowStretch(4, 1);

    updatePageComplete();
    browse->setFocus();
}

// Absent means that the page has no note field, either because details are hidden or because the
// controls are not yet made. A field left blank gives an empty string instead.
std::optional<QString> NewDetailEntryPageA::getNoteText() const
{
    if (!m_noteField)
        return std::nullopt;
    return m_noteField->toPlainText();
}

QString NewDetailEntryPageA::getFilePath() const
{
    return m_fileField ? m_fileField->text() : QString();
}

// Needs createControl to have run, since the label and file field are used unchecked. Nothing is
// assigned until the picture has been prepared, which is what keeps the former choice whole on
// failure.
bool NewDetailEntryPageA::loadPicture(const QString &path)
{
    // Stored with the longer side at the picture width; an upright picture is
    // shown smaller, at the picture height.
    const std::optional<PreparedPicture> picture = PictureFile::prepareOrReport(
        getControl(), getTitle(), path, { m_pictureWidth, m_pictureHeight });
    if (!picture)
        return false;
    m_sourceBytes = picture->bytes;
    m_pictureBytes = picture->jpeg;
    m_shownImage = QPixmap::fromImage(picture->shown);
    m_pictureLabel->setPixmap(m_shownImage);
    // The path is kept in the platform's own form, with backslashes on Windows, and getFilePath
    // returns it that way.
    m_fileField->setText(QDir::toNativeSeparators(path));
    // Set directly because there may be no name field. When there is one, its setText overwrites
    // any name the user typed for the picture before.
    m_name = picture->name;
    if (m_nameField)
        m_nameField->setText(m_name);
    // Still needed after setText, which sends no change signal when the new name equals the old
    // one and is skipped when details are hidden.
    updatePageComplete();
    return true;
}

void NewDetailEntryPageA::choosePicture()
{
    const std::optional<QString> path = PictureFile::choose(
        getControl(), AppConstants::translated(AppConstants::CHOOSE_PICTURE_TITLE));
    // No path means that nothing was chosen, and the page stays as it was.
    if (path)
        loadPicture(*path);
}

void NewDetailEntryPageA::updatePageComplete()
{
    if (!m_fileField)
        return;
    const bool hasFile = !platform::JavaText::trim(m_fileField->text()).isEmpty();
    // With details hidden the user could not correct a blank name, so the file alone completes the
    // page.
    const bool hasName = !m_showDetails || !platform::JavaText::trim(m_name).isEmpty();
    setPageComplete(hasFile && hasName);
}

} // namespace quillmere
