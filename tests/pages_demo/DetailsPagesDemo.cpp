// Shows the entry editor's measure-item block, its wizards or its child-list
// page with sample data in a window, to look at how they lay out:
//   details_pages_demo [block|counted|imperial|mode|detail|summary|childlists|timed] [width height]

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "model/EntryMeasureItem.h"
#include "model/EntryRecord.h"
#include "model/FlaggedLookupF.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "model/PositionedImageItemA.h"
#include "model/PositionedLinkRecord.h"
#include "pages/EntryEditorPageB.h"
#include "pages/EntrySectionPart.h"
#include "model/DatedMeasureRecord.h"
#include "model/EntryCodedSpanItem.h"
#include "model/EntryDatedLinkItem.h"
#include "model/SimpleLookupA.h"
#include "model/SimpleLookupB.h"
#include "pages/ImageDataConverter.h"
#include "platform/base/ImageScaler.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/wizards/WizardDialog.h"
#include "platform/ui/dialogs/DialogServiceScripted.h"
#include "wizards/EntryItemWizard.h"
#include "wizards/TimedItemWizard.h"
#include "workbench/AppPreferenceInitializer.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

using namespace quillmere;

namespace {

// The child-lists page outside an editor.
class DemoPageB : public EntryEditorPageB
{
public:
    using EntryEditorPageB::createFormContent;
    using EntryEditorPageB::EntryEditorPageB;
};

// Fills the three child lists shown by the childlists view: three measured values, two dated links
// and three coded spans. Each list is built completely before the entry receives it.
void addChildLists(EntryRecord &entry)
{
    auto values = std::make_shared<std::vector<std::shared_ptr<DatedMeasureRecord>>>();
    const double amounts[] = { 212.0, 98.6, 32.0 };
    for (int i = 0; i < 3; ++i) {
        auto value = std::make_shared<DatedMeasureRecord>();
        value->setSecondNumber(i + 1);
        value->setValue(amounts[i]);
        // The middle value gets a different code from its neighbours, so both codes appear in the
        // table.
        value->setSmallNumber(i == 1 ? 'C' : 'W');
        value->setDate(QDateTime(QDate(2024, 9, 14 + i), QTime(9, 30)));
        values->push_back(value);
    }
    entry.setValueItems(values);
    auto links = std::make_shared<std::vector<std::shared_ptr<EntryDatedLinkItem>>>();
    for (const char *name : { "Compost delivery", "Pruning visit" }) {
        auto target = std::make_shared<SimpleLookupA>();
        target->setName(QString::fromUtf8(name));
        auto link = std::make_shared<EntryDatedLinkItem>();
        link->setLinkedRecord(target);
        // The size is read before the link is appended, so the positions are 1 and 2 and the dates
        // 2 and 3 October. Appending earlier would shift both.
        link->setPosition(static_cast<int32_t>(links->size()) + 1);
        link->setDate(QDateTime(QDate(2024, 10, 2 + static_cast<int>(links->size())), QTime(14, 0)));
        links->push_back(link);
    }
    entry.setDatedLinkItems(links);
    auto spans = std::make_shared<std::vector<std::shared_ptr<EntryCodedSpanItem>>>();
    const char16_t codes[] = { u'T', u'N', u'M' };
    for (int i = 0; i < 3; ++i) {
        auto target = std::make_shared<SimpleLookupB>();
        target->setName(i == 0 ? QStringLiteral("Flowering") : i == 1 ? QStringLiteral("Fruit set") : QStringLiteral("Harvest"));
        auto span = std::make_shared<EntryCodedSpanItem>();
        span->setLinkedRecord(target);
        span->setPosition(i + 1);
        // Each step moves both dates on by two months: 1 April to 15 May, 1 June to 15 July, 1
        // August to 15 September. The spans therefore never overlap, and the months stay valid for
        // these three values of i.
        span->setFirstDate(QDateTime(QDate(2024, 4 + 2 * i, 1), QTime(8, 0)));
        span->setSecondDate(QDateTime(QDate(2024, 5 + 2 * i, 15), QTime(18, 0)));
        span->setCode(QChar(codes[i]));
        span->setText(QStringLiteral("Row %1").arg(i + 1));
        spans->push_back(span);
    }
    entry.setCodedSpanItems(spans);
}

// Builds an entry with four measure items and, as a side effect, loads the lookup list into the
// registry. The registry must therefore exist already, which is why main starts the activator
// first.
std::shared_ptr<EntryRecord> sampleEntry(RecordRegistry &registry)
{
    auto kinds = std::make_shared<std::vector<std::shared_ptr<FlaggedLookupF>>>();
    int id = 1;
    for (const char *name : { "Bramley", "Cox's Orange Pippin", "Discovery", "Egremont Russet" }) {
        auto kind = std::make_shared<FlaggedLookupF>();
        kind->setId(id++);
        kind->setName(QString::fromUtf8(name));
        kind->setFirstFlag(true);
        kinds->push_back(kind);
    }
    // The items below link to these same objects, not to copies, so an item's kind is also an
    // entry of the registry's list.
    registry.loadFlaggedLookupFList(kinds);

    auto entry = std::make_shared<EntryRecord>();
    entry->setId(1);
    entry->setFirstDate(QDateTime(QDate(2024, 9, 14), QTime(0, 0)));
    // Day and time are held in two values: the first has 14 September 2024 at midnight, the second
    // has 10:30 on the first day of year 1.
    entry->setSecondDate(QDateTime(QDate(1, 1, 1), QTime(10, 30)));
    auto links = std::make_shared<std::vector<std::shared_ptr<PositionedLinkRecord>>>();
    for (const char *name : { "North orchard_1", "Walled garden_2", "South terrace_3" }) {
        auto link = std::make_shared<PositionedLinkRecord>();
        // Read before the append, the size gives the ids 10, 11 and 12.
        link->setId(static_cast<int32_t>(links->size()) + 10);
        link->setName(QString::fromUtf8(name));
        links->push_back(link);
    }
    entry->setLinkRecords(links);

    auto items = std::make_shared<std::vector<std::shared_ptr<EntryMeasureItem>>>();
    const double grams[] = { 1520.0, 875.0, 12400.0, 640.0 };
    for (int i = 0; i < 4; ++i) {
        auto item = std::make_shared<EntryMeasureItem>();
        item->setId(100 + i);
        item->setParentId(1);
        item->setSequence(i + 1);
        item->setFirstMeasure(grams[i]);
        // There are four items but three links, so the remainder wraps round and the fourth item
        // shares the first link.
        item->setFirstLink(links->at(static_cast<std::size_t>(i % 3)));
        // The third item is the counted one: it gets a number and none of the kind, date, text,
        // notes or pictures of the others. The counted view selects it by its index 2, so the two
        // places must change together.
        if (i != 2) {
            // Indexed by the item, so there must be at least as many kinds as items. "Discovery",
            // at index 2, is offered in the list but used by no item.
            item->setSecondLink(kinds->at(static_cast<std::size_t>(i)));
            item->setDate(QDateTime(QDate(2024, 9, 14), QTime(10 + i, 15)));
            item->setSecondMeasure(3.5f + i);
            item->setThirdMeasure(2.25f);
            item->setText(QStringLiteral("From the lower branches"));
            auto notes = std::make_shared<LookupItem>();
            notes->setName(QStringLiteral("Picked after the first frost; firm and sweet, a few with bruises."));
            item->setLookupItem(notes);
            auto pictures = std::make_shared<std::vector<std::shared_ptr<PositionedImageItemA>>>();
            for (int p = 0; p < 2; ++p) {
                QImage image(1200, 800, QImage::Format_RGB32);
                image.fill(p == 0 ? QColor(60, 120, 60) : QColor(150, 60, 40));
                QPainter painter(&image);
                painter.setBrush(QColor(220, 40, 40));
                painter.drawEllipse(QRect(350, 200, 500, 420));
                // Painting must be finished before the image is read for scaling; the painter
                // would otherwise stay active on it until the end of the loop body.
                painter.end();
                auto picture = std::make_shared<ImageRecord>();
                picture->setName(QStringLiteral("apple %1").arg(p + 1));
                // Only the scaled data is set, not the full image. With the longer side at 399,
                // 1200 by 800 becomes 399 by 266.
                picture->setScaledImageData(platform::ImageScaler::encodeJpeg(
                    ImageDataConverter::scaleToLongerSide(image, 399)));
                auto link = std::make_shared<PositionedImageItemA>();
                link->setImage(picture);
                link->setPosition(p + 1);
                pictures->push_back(link);
            }
            item->setSubItems(pictures);
        } else {
            item->setNumber(24);
        }
        items->push_back(item);
    }
    entry->setMeasureItems(items);
    return entry;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString view = arguments.size() > 1 ? arguments[1] : QStringLiteral("block");
    // A size counts only when both numbers follow the view name, since the program name is
    // argument 0. With a width alone the default of 1500 by 900 applies.
    const QSize size = arguments.size() > 3 ? QSize(arguments[2].toInt(), arguments[3].toInt())
                                            : QSize(1500, 900);
    // Declared before the activator and so destroyed after it: the data directory still exists
    // while the activator is torn down, and is then deleted.
    QTemporaryDir dataDir;
    AppActivator activator;
    AppActivator::StartContext context;
    context.dataDirectory = dataDir.path();
    context.configureLogging = false;
    context.initializePreferences = [] { AppPreferenceInitializer().initializeDefaultPreferences(); };
    activator.start(context);
    // The preferences are changed after the start, which is given the default initializer, and
    // before any page or wizard is built.
    if (view == QStringLiteral("imperial")) {
        activator.setFirstPreferenceText(QStringLiteral("imperial"));
        activator.setSecondPreferenceText(QStringLiteral("imperial"));
    }
    const std::shared_ptr<EntryRecord> entry = sampleEntry(*activator.getRecordRegistry());

    QWidget window;
    window.setWindowTitle(QStringLiteral("Measure items"));
    new QVBoxLayout(&window);
    platform::FormToolkit toolkit;
    platform::ScrolledForm *form = toolkit.createScrolledForm(&window);
    form->setText(QStringLiteral("Entry: Measure Items"));
    platform::ManagedForm managedForm(toolkit, form);
    // Locals are destroyed in reverse order, so the dialog goes before the wizard it points to,
    // and the block before the form and toolkit its widgets were made with. Keep these
    // declarations below managedForm and in this order.
    std::unique_ptr<EntrySectionPart> block;
    std::unique_ptr<platform::Wizard> wizard;
    std::unique_ptr<platform::WizardDialog> dialog;

    // These four views run a wizard in its own dialog and return from here; the window built above
    // is never shown.
    if (view == QStringLiteral("mode") || view == QStringLiteral("detail")
        || view == QStringLiteral("summary") || view == QStringLiteral("timed")) {
        if (view == QStringLiteral("timed"))
            wizard = std::make_unique<TimedItemWizard>(entry);
        else
            wizard = std::make_unique<EntryItemWizard>(entry);
        dialog = std::make_unique<platform::WizardDialog>(nullptr, wizard.get());
        auto scripted = platform::DialogServiceScripted::install();
        const QString page = view;
        // The callback receives the dialog's shell, so it can move the wizard to the wanted page
        // before showing it. It has to be registered before open() is called.
        scripted->cancelDialog([page](QDialog &shell) {
            if (page == QStringLiteral("detail") || page == QStringLiteral("summary")) {
                // The radio button is clicked before Next so that the choice is already made when
                // the wizard moves on. The result is used directly, so the wizard page must
                // contain buttons with these object names.
                shell.findChild<QRadioButton *>(page == QStringLiteral("detail")
                        ? QStringLiteral("detailChoice")
                        : QStringLiteral("summaryChoice"))
                    ->click();
                // The button is found by its label, and text() includes the ampersand that marks
                // the shortcut. If the label changes, nothing is clicked and the wizard stays on
                // its first page.
                for (QPushButton *button : shell.findChildren<QPushButton *>())
                    if (button->text() == QStringLiteral("&Next >"))
                        button->click();
            }
            shell.show();
            // show() returns at once, so a local event loop holds the callback here until the
            // dialog has finished.
            QEventLoop loop;
            QObject::connect(&shell, &QDialog::finished, &loop, &QEventLoop::quit);
            loop.exec();
        });
        dialog->open();
        return 0;
    }

    if (view == QStringLiteral("childlists")) {
        addChildLists(*entry);
        // The page lives on the stack and must outlast app.exec(), which it does because the call
        // is made in the same block. With no editor around it, its callback does nothing.
        DemoPageB page(nullptr, entry, [] {});
        page.createFormContent(&managedForm);
        window.resize(size);
        window.show();
        return app.exec();
    }
    block = std::make_unique<EntrySectionPart>(entry, [] {}, EntityDetailsPageBase::SharedListeners {});
    block->createContent(&managedForm);
    window.resize(size);
    window.show();
    // Row 2 is the item with only a number; the other views that get here select the fully filled
    // first item.
    const int row = view == QStringLiteral("counted") ? 2 : 0;
    // The selection waits 200 ms so that the event loop is running and the window is up by then.
    // Capturing block by reference works because it lives in main until after app.exec() returns.
    QTimer::singleShot(200, [&block, row] {
        block->getViewer()->setSelection(
            platform::ElementList { block->getViewer()->getElementAt(row) }, true);
    });
    return app.exec();
}
