/*
 * Exercises pages that show and edit pictures: two list pages inside editors and two details pages
 * on a form of their own. Edits go into a working copy, the dirty state comes from comparing it
 * with the stored record, and the fixture collects the announced list changes as pairs of kind and
 * replaced flag. The pictures are generated in plain colours, so a test can recognise one by its
 * size or its middle pixel. Answers to dialogs are queued before the click that opens them, and a
 * final count of unanswered ones catches a dialog that never appeared.
 */
#include "EntryEditorFixture.h"

#include "model/CompositeRecord.h"
#include "model/CompositeRecordEditorInput.h"
#include "model/LookupItem.h"
#include "model/NamedLookupRecord.h"
#include "model/PositionedImageItemC.h"
#include "model/RecordNode.h"
#include "pages/EntryEditorPageA.h"
#include "pages/PictureDetailsPage.h"
#include "pages/PictureImageDetailsPage.h"
#include "pages/RecordPicturesPage.h"
#include "pages/SharedTextTable.h"
#include "platform/base/ImageScaler.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/workbench/StructuredSelection.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

namespace quillmere::test {
namespace {

using Kind = platform::DialogServiceScripted::Kind;

// Registered in SetUp and asked for in openPictures(); both must use the same id.
constexpr const char *PICTURES_EDITOR = "test.pictures";

// Encodes one flat colour. JPEG may shift it slightly, so colours read back are compared with
// near().
QByteArray jpegOf(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return platform::ImageScaler::encodeJpeg(image);
}

// Original and scaled data hold the same picture at the same size, so sizes seen in a preview come
// from the page fitting it and not from this data.
std::shared_ptr<ImageRecord> imageOf(const QString &name, QColor colour, QSize size = { 400, 300 })
{
    auto image = std::make_shared<ImageRecord>();
    image->setName(name);
    image->setImageData(jpegOf(size, colour));
    image->setScaledImageData(jpegOf(size, colour));
    return image;
}

// The colour in the middle of the picture the viewer shows.
QColor shownColour(QDialog &window)
{
    auto *label = window.findChild<QLabel *>(QStringLiteral("pictureLabel"));
    // Without a label or a picture the result is an invalid colour, whose channels read as 0.
    // Compared with blue it still fails, but it would pass for black.
    if (!label || label->pixmap().isNull())
        return {};
    const QImage image = label->pixmap().toImage();
    // The middle pixel lies away from the edges of the picture.
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Allows a drift below 40 in each channel. Pure red, green and blue differ by 255 in two channels,
// so the tolerance cannot confuse them.
bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40
        && std::abs(a.blue() - b.blue()) < 40;
}

// Stands in for the record tree editor: the composite record as stored, its
// working copy, the pictures page on it and the dirty test between the two.
class PicturesTestEditor : public platform::FormEditor
{
public:
    // Keeps the record of the input as the base and hands the page a copy, so edits never touch
    // the base. The working copy must exist before the page is built on it. The callback compares
    // the two records anew on each change instead of just setting a flag, so an edit that is taken
    // back makes the editor clean.
    void addPages() override
    {
        // The editor must be opened with this type of input: the result of the cast is used
        // without a check.
        const auto input = std::dynamic_pointer_cast<CompositeRecordEditorInput>(getEditorInput());
        stored = input->getRecord();
        working = stored->copy();
        page = new RecordPicturesPage(this, working,
            [this] { setDirty(!stored->deepEquals(working.get())); }, nullptr, nullptr, nullptr);
        addPage(page);
    }

    std::shared_ptr<CompositeRecord> stored;
    std::shared_ptr<CompositeRecord> working;
    RecordPicturesPage *page = nullptr;
};

class PicturePagesTest : public EntryEditorFixture
{
protected:
    void SetUp() override
    {
        // Runs first, because the workbench used on the next line comes from the base fixture.
        EntryEditorFixture::SetUp();
        workbench->getEditorRegistry().registerEditor({ QString::fromLatin1(PICTURES_EDITOR),
            QStringLiteral("Pictures"), {},
            [] { return std::make_unique<PicturesTestEditor>(); } });
    }

    // Every items event on the topic, as (kind, replaced).
    void follow(const QString &topic)
    {
        // Collects only from this call on, so a test calls it before the edits it wants to count.
        // The topic holds the record's id, which must be set by then.
        subscription = activator.getEventAdmin().subscribe(topic, [this](const platform::Event &e) {
            events.emplace_back(
                e.properties.value(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND)).toString(),
                e.properties.value(QLatin1String(AppConstants::PROPERTY_ITEMS_REPLACED)).toBool());
        });
    }

    // Returns null if another kind of editor comes up. Pending events are processed so that the
    // page has settled before a test looks at it.
    PicturesTestEditor *openPictures(const std::shared_ptr<CompositeRecord> &record)
    {
        auto *editor = dynamic_cast<PicturesTestEditor *>(page()->openEditor(
            std::make_shared<CompositeRecordEditorInput>(record, QString(), QString()),
            QString::fromLatin1(PICTURES_EDITOR)));
        QApplication::processEvents();
        return editor;
    }

    // Makes an entry without an id or a parent id; the position decides where the table shows it.
    static std::shared_ptr<PositionedImageItemC> entry(const QString &name, QColor colour, int position)
    {
        auto item = std::make_shared<PositionedImageItemC>();
        item->setImage(imageOf(name, colour));
        item->setPosition(position);
        return item;
    }

    // The names of the table's rows with their positions, in the order shown.
    template<typename Page>
    static QStringList rows(Page *page)
    {
        QStringList shown;
        platform::TableViewer *viewer = page->getViewer();
        for (int row = 0; row < viewer->getItemCount(); ++row) {
            // The item type is taken from the page: its List is a shared pointer to a container of
            // shared pointers, and the last step reaches the item itself. That lets one helper
            // serve pages with different item classes.
            const auto item = std::dynamic_pointer_cast<typename Page::List::element_type::value_type::element_type>(
                viewer->getElementAt(row));
            // Gives "2:Ash" for the picture Ash at position 2. Position, image and name are read
            // without a check, so each row must have all three.
            shown << QStringLiteral("%1:%2").arg(*item->getPosition()).arg(*item->getImage()->getName());
        }
        return shown;
    }

    // Scripts the picture wizard: choose the file and finish.
    void scriptPictureWizard(const QString &path)
    {
        // The click on the browse button runs only when the wizard opens, and by then the path
        // queued below is ready. Both belong before the click on the page's add button.
        dialogs->finishDialog([](QDialog &w) {
            w.findChild<QPushButton *>(QStringLiteral("browseButton"))->click();
        });
        dialogs->answerPath(path);
    }

    // Writes a plain PNG into the temporary directory. The name matters: without its suffix it
    // becomes the name of the picture, so "Oak.png" is listed as "Oak".
    QString pictureFile(const QString &name, QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = files.filePath(name);
        // An expectation, not an assertion: a fatal assertion returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // Deleted together with its files when the fixture goes.
    QTemporaryDir files;
    platform::EventSubscription subscription;
    std::vector<std::pair<QString, bool>> events;
};

TEST_F(PicturePagesTest, recordPicturesAddToAnEmptyListRemoveRenumbersAndTheLastLeavesNone)
{
    // A copy, so that the shared record of the fixture keeps its own id. The id 301 appears again
    // in the topic and as the parent id of the new pictures.
    auto record = related->copy();
    record->setId(301);
    follow(QStringLiteral("com/brantisle/quillmere/items/CompositeRecord/301"));
    auto *editor = openPictures(record);
    ASSERT_NE(editor, nullptr);
    RecordPicturesPage *pictures = editor->page;
    editor->setActivePage(QString::fromLatin1(RecordPicturesPage::PAGE_ID));
    QApplication::processEvents();
    // Asks for visibility relative to the page's own control, which gives an answer even if the
    // window itself is not on screen.
    EXPECT_FALSE(pictures->getDetailsSection()->isVisibleTo(pictures->getPartControl()));
    EXPECT_TRUE(pictures->getButton(RecordPicturesPage::ADD)->isEnabled());
    for (auto button : { RecordPicturesPage::REMOVE, RecordPicturesPage::UP,
             RecordPicturesPage::DOWN, RecordPicturesPage::VIEW })
        EXPECT_FALSE(pictures->getButton(button)->isEnabled());

    scriptPictureWizard(pictureFile(QStringLiteral("Oak.png"), { 600, 300 }, Qt::darkGreen));
    pictures->getButton(RecordPicturesPage::ADD)->click();
    scriptPictureWizard(pictureFile(QStringLiteral("Ash.png"), { 300, 600 }, Qt::darkRed));
    pictures->getButton(RecordPicturesPage::ADD)->click();
    ASSERT_NE(editor->working->getImageItems(), nullptr);
    EXPECT_EQ(rows(pictures), QStringList({ QStringLiteral("1:Oak"), QStringLiteral("2:Ash") }));
    // A new picture gets the id of the record as its parent, goes to the end and becomes the
    // selected one, whose details are then shown.
    EXPECT_EQ(editor->working->getImageItems()->at(1)->getParentId(), 301);
    EXPECT_EQ(pictures->getSelectedItem(), editor->working->getImageItems()->at(1));
    EXPECT_TRUE(pictures->getDetailsSection()->isVisibleTo(pictures->getPartControl()));
    EXPECT_EQ(pictures->getNameText()->text(), QStringLiteral("Ash"));
    // The file of 300 by 600 is shown with a height of 399, the picture width. Half of that is
    // 199.5, and the fraction is dropped.
    EXPECT_EQ(pictures->getPreviewLabel()->pixmap().size(), QSize(199, 399))
        << "an upright picture has its longer side at the picture width";
    EXPECT_TRUE(editor->isDirty());

    dialogs->answer(false);
    pictures->getButton(RecordPicturesPage::REMOVE)->click();
    EXPECT_EQ(rows(pictures).size(), 2) << "a refused confirmation changes nothing";
    // Selects Oak, the first row, so that its removal has to renumber Ash from 2 to 1.
    pictures->getViewer()->setSelection(
        platform::ElementList { editor->working->getImageItems()->at(0) }, true);
    dialogs->answer(true);
    pictures->getButton(RecordPicturesPage::REMOVE)->click();
    EXPECT_EQ(rows(pictures), QStringList({ QStringLiteral("1:Ash") }));
    dialogs->answer(true);
    pictures->getButton(RecordPicturesPage::REMOVE)->click();
    // The record started without a list. An empty one left behind would differ from that and keep
    // the editor dirty.
    EXPECT_EQ(editor->working->getImageItems(), nullptr) << "the last removal leaves no list";
    EXPECT_FALSE(pictures->getDetailsSection()->isVisibleTo(pictures->getPartControl()));
    EXPECT_FALSE(editor->isDirty()) << "back to the stored state";
    // Four events for two additions and two removals, each with the replaced flag set; the refused
    // confirmation adds none.
    const std::vector<std::pair<QString, bool>> expected(4, { QStringLiteral("images"), true });
    EXPECT_EQ(events, expected);
    EXPECT_EQ(dialogs->unanswered(), 0);
}

TEST_F(PicturePagesTest, recordPicturesMoveWithinTheEndsAndViewStartsAtTheSelectedOne)
{
    auto record = related->copy();
    record->setId(302);
    record->setImageItems(listOf({ entry(QStringLiteral("Red"), Qt::red, 1),
        entry(QStringLiteral("Green"), Qt::green, 2), entry(QStringLiteral("Blue"), Qt::blue, 3) }));
    follow(QStringLiteral("com/brantisle/quillmere/items/CompositeRecord/302"));
    auto *editor = openPictures(record);
    RecordPicturesPage *pictures = editor->page;
    editor->setActivePage(QString::fromLatin1(RecordPicturesPage::PAGE_ID));
    QApplication::processEvents();
    EXPECT_EQ(pictures->getViewer()->getSelectionIndex(), 0) << "the first row is shown";
    EXPECT_EQ(pictures->getNameText()->text(), QStringLiteral("Red"));
    EXPECT_FALSE(pictures->getButton(RecordPicturesPage::UP)->isEnabled());

    // Called directly, because the button is disabled on the first row; the method has to respect
    // the ends on its own. The same goes for the step down from the last row below.
    pictures->movePicture(-1);
    pictures->getViewer()->setSelection(platform::ElementList { pictures->getViewer()->getElementAt(2) }, true);
    pictures->movePicture(1);
    EXPECT_TRUE(events.empty()) << "up on the first and down on the last change nothing";
    EXPECT_FALSE(editor->isDirty());

    // The last row is still selected, so Blue goes from 3 to 2 and Green takes 3. The replaced
    // flag is off, as only positions have changed.
    pictures->getButton(RecordPicturesPage::UP)->click();
    EXPECT_EQ(rows(pictures),
        QStringList({ QStringLiteral("1:Red"), QStringLiteral("2:Blue"), QStringLiteral("3:Green") }));
    EXPECT_EQ(events, (std::vector<std::pair<QString, bool>> { { QStringLiteral("images"), false } }));
    EXPECT_TRUE(editor->isDirty());

    QColor shown;
    // The callback reads the colour while the viewer is open, then the dialog is cancelled. Blue
    // is second in the table now, so a viewer that started at the first picture would show red.
    dialogs->cancelDialog([&](QDialog &w) { shown = shownColour(w); });
    pictures->getButton(RecordPicturesPage::VIEW)->click();
    EXPECT_TRUE(near(shown, Qt::blue)) << shown.name().toStdString();

    pictures->getNameText()->setText(QStringLiteral("  Sky  "));
    // Blue is still at index 2 of the list although the table shows it second: a move changes the
    // position numbers and leaves the order of the container alone. Code that needs the shown
    // order must sort by position.
    EXPECT_EQ(editor->working->getImageItems()->at(2)->getImage()->getName(), QStringLiteral("Sky"));
    // Text creates the record for the description, and emptying the field removes it again.
    pictures->getDescriptionText()->setPlainText(QStringLiteral(" clear "));
    ASSERT_NE(editor->working->getImageItems()->at(2)->getImage()->getLookupItem(), nullptr);
    pictures->getDescriptionText()->setPlainText(QString());
    EXPECT_EQ(editor->working->getImageItems()->at(2)->getImage()->getLookupItem(), nullptr);
    EXPECT_EQ(dialogs->unanswered(), 0);
}

TEST_F(PicturePagesTest, referencesPageEditsTheEntrysPicturesAndTheSaveStoresBothByteArrays)
{
    auto stored = newEntry();
    stored->setImageItems(listOf({ picture(Qt::red, 1), picture(Qt::green, 2),
        picture(Qt::blue, 3), picture(Qt::yellow, 4) }));
    // Stored before follow() is called, because the topic is built from the entry's id.
    store(stored);
    follow(QStringLiteral("com/brantisle/quillmere/items/EntryRecord/%1").arg(*stored->getId()));
    EntryFormEditor *editor = open(stored);
    ASSERT_NE(editor, nullptr);
    auto *references = show<EntryEditorPageA>(editor, EntryEditorPageA::PAGE_ID);
    ASSERT_NE(references, nullptr);
    EXPECT_FALSE(editor->isDirty()) << "filling never dirties";
    const QSize preview = references->getPreviewLabel()->pixmap().size();
    EXPECT_LE(preview.width(), activator.getPictureWidth());
    EXPECT_EQ(preview.height(), activator.getPictureHeight());
    // Checks the ratio of 4 to 3 without a division. A width that is off by one pixel changes the
    // left side by 3, which is the tolerance.
    EXPECT_NEAR(preview.width() * 3, preview.height() * 4, 3) << "fitted, proportions kept";

    references->getViewer()->setSelection(
        platform::ElementList { references->getViewer()->getElementAt(1) }, true);
    dialogs->answer(true);
    // Takes out the second of four; the pictures at 3 and 4 move to 2 and 3, so no gap is left.
    references->getButton(EntryEditorPageA::REMOVE)->click();
    EXPECT_EQ(rows(references), QStringList({ QStringLiteral("1:picture 1"),
        QStringLiteral("2:picture 3"), QStringLiteral("3:picture 4") }));

    // On this page a blank name is accepted and stored as no name at all.
    references->getNameText()->setText(QStringLiteral("   "));
    EXPECT_EQ(references->getSelectedItem()->getImage()->getName(), std::nullopt);
    references->getNameText()->setText(QStringLiteral("First  "));
    // The trailing blanks stay in the field while the user types and are trimmed there when the
    // focus leaves.
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(references->getNameText(), &left);
    EXPECT_EQ(references->getNameText()->text(), QStringLiteral("First"));

    scriptPictureWizard(pictureFile(QStringLiteral("Pond.png"), { 800, 400 }, Qt::cyan));
    references->getButton(EntryEditorPageA::ADD)->click();
    EXPECT_EQ(rows(references).last(), QStringLiteral("4:Pond"));
    // One event for the removal and one for the addition; the edits of the name announce nothing
    // here.
    EXPECT_EQ(events, (std::vector<std::pair<QString, bool>> {
                          { QStringLiteral("imageItems"), true }, { QStringLiteral("imageItems"), true } }));
    EXPECT_TRUE(editor->isDirty());

    editor->doSave();
    EXPECT_FALSE(editor->isDirty());
    // Asks the database directly, so the check does not depend on the code that loads pictures.
    // Both byte columns have to be filled for the one new row.
    auto rowsOf = seed->connection().executeQuery(QStringLiteral(
        "SELECT COUNT(*) FROM image_record WHERE name = 'Pond' AND image_data IS NOT NULL "
        "AND scaled_image_data IS NOT NULL"));
    ASSERT_TRUE(rowsOf.next());
    EXPECT_EQ(rowsOf.getInt(1), 1);
    EXPECT_EQ(dialogs->unanswered(), 0);
}

TEST_F(PicturePagesTest, referencesPageWithoutReferencesOffersOnlyAdd)
{
    // A new entry has no pictures, so there is nothing to remove, move or view, and the details
    // stay hidden.
    EntryFormEditor *editor = open(store(newEntry()));
    auto *references = show<EntryEditorPageA>(editor, EntryEditorPageA::PAGE_ID);
    ASSERT_NE(references, nullptr);
    EXPECT_TRUE(references->getButton(EntryEditorPageA::ADD)->isEnabled());
    for (auto button : { EntryEditorPageA::REMOVE, EntryEditorPageA::UP, EntryEditorPageA::DOWN,
             EntryEditorPageA::VIEW })
        EXPECT_FALSE(references->getButton(button)->isEnabled());
    EXPECT_FALSE(references->getDetailsSection()->isVisibleTo(references->getPartControl()));
}

// The details pages on a managed form of their own, with a dirty test
// between a stored entry and its working copy.
class DetailsPagesTest : public PicturePagesTest
{
protected:
    void SetUp() override
    {
        PicturePagesTest::SetUp();
        // The host widget is the parent of the form, and the managed form is then built on that
        // form, so the order of these lines matters.
        host = std::make_unique<QWidget>();
        form = toolkit.createScrolledForm(host.get());
        managed = std::make_unique<platform::ManagedForm>(toolkit, form);
    }
    void TearDown() override
    {
        // Taken down in reverse: the managed form refers to the form that the host deletes, so it
        // goes first. The base fixture follows last.
        managed.reset();
        host.reset();
        PicturePagesTest::TearDown();
    }

    template<typename Record>
    static platform::SelectionPtr selectionOf(const std::shared_ptr<Record> &record)
    {
        // Wraps the record in a tree node, the form in which the details pages receive their
        // selection.
        return std::make_shared<platform::StructuredSelection>(
            std::make_shared<RecordNode<Record>>(nullptr, record));
    }

    // Declared before the managed form that is built with it, so it is also destroyed later.
    platform::FormToolkit toolkit;
    std::unique_ptr<QWidget> host;
    platform::ScrolledForm *form = nullptr;
    std::unique_ptr<platform::ManagedForm> managed;
    bool dirty = false;
};

TEST_F(DetailsPagesTest, pictureEntryShowsTitleRatingAndPictureAndEditsOnlyWhenTyped)
{
    auto stored = std::make_shared<NamedLookupRecord>();
    stored->setId(5);
    stored->setName(QStringLiteral("Pond"));
    stored->setNumber(7);
    // An upright picture with sides of 3 to 7, to test the fitted size; the rating of 7 above is
    // one the combo box has no entry for.
    stored->setImage(imageOf(QStringLiteral("pond"), Qt::blue, { 3000, 7000 }));
    auto working = stored->copy();
    // The callback holds both records by reference, so they are declared before the page and
    // outlive it.
    PictureDetailsPage details(
        [&] { dirty = !stored->deepEquals(working.get()); }, nullptr, nullptr, nullptr);
    // The page gets its form first, then its controls, and only then a selection to fill them
    // with.
    details.initialize(managed.get());
    details.createContents(form->getBody());
    details.selectionChanged(nullptr, selectionOf(working));

    EXPECT_EQ(details.getTitleText()->text(), QStringLiteral("Pond"));
    EXPECT_EQ(details.getRatingCombo()->currentIndex(), -1) << "a rating of 7 is unmatched";
    EXPECT_EQ(details.getRatingLabel()->pixmap().cacheKey(),
        SharedTextTable::getImage(QLatin1String(SharedTextTable::IMAGE_RATINGS[0])).cacheKey());
    const int width = activator.getPictureWidth();
    // The height takes the picture width, and the other side is cut to a whole number: a width of
    // 399 gives 1197 / 7 = 171.
    EXPECT_EQ(details.getPreviewLabel()->pixmap().size(), QSize(3 * width / 7, width));
    // Filling the controls must not write anything back. The combo box at -1 in particular must
    // leave the rating of 7 in the record.
    EXPECT_FALSE(dirty);

    details.getTitleText()->setText(QStringLiteral("Pondx"));
    EXPECT_TRUE(dirty);
    details.getTitleText()->setText(QStringLiteral("Pond"));
    EXPECT_FALSE(dirty) << "typing it back cleans";
    details.getTitleText()->setText(QStringLiteral("   "));
    EXPECT_EQ(working->getName(), std::nullopt);
    // The index in the list is the rating itself.
    details.getRatingCombo()->setCurrentIndex(3);
    EXPECT_EQ(working->getNumber(), 3);
    details.getDescriptionText()->setPlainText(QStringLiteral("reeds"));
    details.getDescriptionText()->setPlainText(QString());
    EXPECT_EQ(working->getLookupItem(), nullptr) << "a cleared description removes its record";

    // The added suffix makes a path that does not exist, so this case fails on opening the file;
    // the next one exists and fails on decoding.
    dialogs->answerPath(pictureFile(QStringLiteral("notes.png"), { 1, 1 }, Qt::black) + QStringLiteral(".missing"));
    details.getButton(PictureDetailsPage::CHOOSE)->click();
    EXPECT_EQ(dialogs->count(Kind::Error), 1);
    EXPECT_EQ(working->getImage()->getName(), QStringLiteral("pond")) << "a failed choice keeps the picture";
    const QString text = files.filePath(QStringLiteral("notes.jpg"));
    QFile notAPicture(text);
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("no picture at all");
    // Closed here so that the text is written out before the page reads the file.
    notAPicture.close();
    // A copy of the bytes, so a change made in place would be noticed.
    const std::optional<QByteArray> kept = working->getImage()->getImageData();
    dialogs->answerPath(text);
    details.getButton(PictureDetailsPage::CHOOSE)->click();
    // The count runs on from the missing file above, so this is the second error.
    EXPECT_EQ(dialogs->count(Kind::Error), 2);
    EXPECT_EQ(working->getImage()->getImageData(), kept) << "a file that is no picture keeps it";

    // Without a picture only choosing remains possible.
    details.getButton(PictureDetailsPage::CLEAR)->click();
    EXPECT_EQ(working->getImage(), nullptr);
    EXPECT_FALSE(details.getButton(PictureDetailsPage::CLEAR)->isEnabled());
    EXPECT_FALSE(details.getButton(PictureDetailsPage::VIEW)->isEnabled());
    EXPECT_TRUE(details.getButton(PictureDetailsPage::CHOOSE)->isEnabled());

    const QString chosen = pictureFile(QStringLiteral("Lily pad.png"), { 4000, 3000 }, Qt::green);
    dialogs->answerPath(chosen);
    details.getButton(PictureDetailsPage::CHOOSE)->click();
    ASSERT_NE(working->getImage(), nullptr);
    EXPECT_EQ(working->getImage()->getName(), QStringLiteral("Lily pad"));
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes of the PNG are kept as they are, and only the scaled copy is made anew. With a
    // width of 399 it measures 399 by 299, as 1197 / 4 is cut to a whole number.
    EXPECT_EQ(working->getImage()->getImageData(), file.readAll());
    EXPECT_EQ(platform::ImageScaler::decode(*working->getImage()->getScaledImageData()).size(),
        QSize(width, width * 3 / 4));
    EXPECT_TRUE(details.getButton(PictureDetailsPage::CLEAR)->isEnabled());
}

TEST_F(DetailsPagesTest, groupPictureFitsASquareKeepsAClearedNameAndShowsAPlaceholderWithoutBytes)
{
    auto stored = std::make_shared<PositionedImageItemC>();
    stored->setId(6);
    // The same ratio as in the previous test but lying on its side: with a width of 399 the
    // preview is 399 by 171.
    stored->setImage(imageOf(QStringLiteral("Meadow"), Qt::green, { 7000, 3000 }));
    auto working = stored->copy();
    PictureImageDetailsPage details(
        [&] { dirty = !stored->deepEquals(working.get()); }, nullptr, nullptr, nullptr);
    details.initialize(managed.get());
    details.createContents(form->getBody());
    details.selectionChanged(nullptr, selectionOf(working));
    const int width = activator.getPictureWidth();
    EXPECT_EQ(details.getPreviewLabel()->pixmap().size(), QSize(width, 3 * width / 7));
    EXPECT_EQ(details.getNameText()->text(), QStringLiteral("Meadow"));
    EXPECT_FALSE(dirty);

    // An emptied name is not written here, unlike the title on the other details page: the record
    // keeps "Meadow", and the field shows it again when the focus leaves.
    details.getNameText()->setText(QString());
    EXPECT_EQ(working->getImage()->getName(), QStringLiteral("Meadow"));
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(details.getNameText(), &left);
    EXPECT_EQ(details.getNameText()->text(), QStringLiteral("Meadow"));
    details.getDescriptionText()->setPlainText(QStringLiteral("wide"));
    EXPECT_TRUE(dirty);
    // A single blank counts as empty and removes the description record. The clean state also
    // shows that the attempt to clear the name left no trace.
    details.getDescriptionText()->setPlainText(QStringLiteral(" "));
    EXPECT_EQ(working->getImage()->getLookupItem(), nullptr);
    EXPECT_FALSE(dirty);

    // An image record without name or bytes, given to the page that has just shown another entry.
    // The old preview must give way to the placeholder, and viewing stays possible because there
    // is an image record.
    auto bare = std::make_shared<PositionedImageItemC>();
    bare->setImage(std::make_shared<ImageRecord>());
    details.selectionChanged(nullptr, selectionOf(bare));
    EXPECT_FALSE(details.getPreviewLabel()->pixmap().isNull()) << "the placeholder";
    EXPECT_TRUE(details.getViewButton()->isEnabled());
}

} // namespace
} // namespace quillmere::test
