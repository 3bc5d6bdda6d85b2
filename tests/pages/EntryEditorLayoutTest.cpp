/*
 * Fills an entry with something for each list, opens it in a window of fixed size and walks
 * through all editor pages, measuring the visible controls. For each page the order matters:
 * activate it, let events run, reflow the form, let events run again, and only then read sizes.
 * Failures are collected per widget instead of stopping at the first, and the optional screenshots
 * are taken after the checks of a page.
 */
#include "pages/EntryEditorFixture.h"

#include "model/KeyedTextRecord.h"
#include "platform/ui/forms/FormPage.h"
#include "platform/ui/forms/ManagedForm.h"

#include <QAbstractSpinBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace quillmere::test {

namespace {

// Every page of the entry editor on an entry with something in each list, in a
// window of 1600 x 1000: no field, list or button is squeezed below the size
// it needs. With QUILLMERE_SCREENSHOT_DIR set, each page is also saved there
// as a picture, to look at on a real display.
class EntryEditorLayoutTest : public EntryEditorFixture
{
protected:
    std::shared_ptr<EntryRecord> realisticEntry()
    {
        auto entry = newEntry();
        entry->setSecondDate(at(4, 8));
        entry->setThirdDate(at(6, 17));
        entry->setFourthDate(at(6, 18));
        auto first = link(QStringLiteral("Item_1"), 1);
        // This one stays bare on purpose of contrast with the first, which has dates, numbers and
        // sub-items, so rows with empty cells are laid out too.
        auto second = link(QStringLiteral("Item_2"), 2);
        first->setFirstDate(at(4, 9));
        first->setSecondDate(at(4, 11));
        first->setSecondNumber(12);
        first->setThirdNumber(3);
        auto sub = std::make_shared<KeyedTextRecord>();
        sub->setKeyText(QStringLiteral("Colour"));
        sub->setText(QStringLiteral("Deep green"));
        auto other = std::make_shared<KeyedTextRecord>();
        other->setKeyText(QStringLiteral("Size"));
        other->setText(QStringLiteral("Large"));
        first->setItems(listOf({ sub, other }));
        entry->setLinkRecords(listOf({ first, second }));
        auto a = measure(1, 1500.0, at(4, 14));
        a->setFirstLink(first);
        auto b = measure(2, 725.0);
        b->setFirstLink(second);
        // The third measure has no link and the second no date, so partly filled rows are covered;
        // the weights range from 725 g to 12250 g.
        entry->setMeasureItems(listOf({ a, b, measure(3, 12250.0, at(5, 10)) }));
        entry->setLookupSetItems(listOf({ datedItem(QStringLiteral("Dated_1 #1"), 1),
            datedItem(QStringLiteral("Dated_1 #2"), 2) }));
        entry->setLabelledDateItems(listOf({ labelledItem(QStringLiteral("Label_1 #1"), 1) }));
        entry->setImageItems(listOf({ picture(Qt::darkCyan, 1), picture(Qt::darkRed, 2) }));
        return entry;
    }
};

TEST_F(EntryEditorLayoutTest, everyPageGivesItsControlsTheRoomTheyNeed)
{
    // Resized before the editor opens, so its pages are laid out for this width from the start.
    window()->resize(1600, 1000);
    auto *editor = open(store(realisticEntry()));
    ASSERT_NE(editor, nullptr);
    const QString shots = qEnvironmentVariable("QUILLMERE_SCREENSHOT_DIR");
    for (int index = 0; index < editor->getPageCount(); ++index) {
        editor->setActivePage(index);
        QApplication::processEvents();
        platform::FormPage *page = editor->getActivePageInstance();
        ASSERT_NE(page, nullptr);
        SCOPED_TRACE(page->getId().toStdString());
        // Not every page needs to have a managed form; where there is one, the reflow makes its
        // layout current before the sizes are read.
        if (page->getManagedForm())
            page->getManagedForm()->reflow(true);
        QApplication::processEvents();
        QWidget *control = page->getPartControl();
        ASSERT_NE(control, nullptr);
        for (QWidget *widget : control->findChildren<QWidget *>()) {
            // Hidden widgets may never have been laid out, so their sizes say nothing.
            if (!widget->isVisible())
                continue;
            if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
                || qobject_cast<QPushButton *>(widget) || qobject_cast<QComboBox *>(widget)) {
                // Skips helpers that sit inside a line edit, such as an embedded button, since the
                // line edit itself sets their size.
                if (qobject_cast<QLineEdit *>(widget->parentWidget()))
                    continue;
                // One pixel of slack for rounding: with a hint of 80 a width of 79 passes and 78
                // fails.
                EXPECT_GE(widget->width() + 1, widget->minimumSizeHint().width())
                    << widget->objectName().toStdString();
            }
            auto *view = qobject_cast<QAbstractItemView *>(widget);
            // A QHeaderView is an item view as well, but a single low row, so the 40 pixel minimum
            // for lists would wrongly fail it.
            if (view && !qobject_cast<QHeaderView *>(view)) {
                EXPECT_GE(view->height(), 40) << view->objectName().toStdString();
            }
        }
        if (!shots.isEmpty())
            window()->grab().save(QDir(shots).filePath(
                QStringLiteral("entry-page-%1.png").arg(index + 1)));
    }
}

} // namespace

} // namespace quillmere::test
