#include "DetailsPageFixture.h"

#include "pages/EntityDetailsComposite.h"
#include "pages/EntitySectionComposite.h"
#include "pages/EntrySectionPart.h"
#include "pages/EntrySectionRows.h"
#include "platform/ui/dialogs/DialogServiceScripted.h"
#include "platform/ui/forms/DetailsPart.h"
#include "platform/ui/viewers/TableViewer.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quillmere::test {
namespace {

class EntrySectionPartTest : public DetailsPageFixture
{
protected:
    void SetUp() override
    {
        DetailsPageFixture::SetUp();
        itemsEvents = activator.getEventAdmin().subscribe(
            QLatin1String(AppConstants::TOPIC_ITEMS_PREFIX) + QStringLiteral("EntryRecord/41"),
            [this](const platform::Event &event) {
                kinds << event.properties.value(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND))
                             .toString();
                replaced << event.properties
                                .value(QLatin1String(AppConstants::PROPERTY_ITEMS_REPLACED))
                                .toBool();
            });
    }
    void TearDown() override
    {
        itemsEvents.reset();
        block.reset();
        DetailsPageFixture::TearDown();
    }

    // Items with the sequence numbers 1..n; a kind makes the first a detailed one.
    void giveItems(int count, bool firstDetailed = false)
    {
        auto items = std::make_shared<std::vector<std::shared_ptr<EntryMeasureItem>>>();
        for (int i = 0; i < count; ++i) {
            auto measure = item(1000.0 * (i + 1));
            measure->setId(10 + i);
            measure->setSequence(i + 1);
            if (i == 0 && firstDetailed)
                measure->setSecondLink(activator.getRecordRegistry()->getFlaggedLookupFList()->at(0));
            items->push_back(measure);
        }
        owner.entry->setMeasureItems(items);
    }

    void makeBlock()
    {
        block = std::make_unique<EntrySectionPart>(
            owner.entry, [this] { ++dirtyChecks; }, EntityDetailsPageBase::SharedListeners {});
        block->createContent(managedForm.get());
        window->show();
    }

    bool enabled(EntrySectionPart::Button button) const
    {
        return block->getButton(button)->isEnabled();
    }
    void selectRow(int index)
    {
        block->getViewer()->setSelection(
            platform::ElementList { block->getViewer()->getElementAt(index) }, true);
    }
    std::vector<int32_t> idsBySequence() const
    {
        std::vector<int32_t> ids(owner.entry->getMeasureItems()->size());
        for (const auto &measure : *owner.entry->getMeasureItems())
            ids.at(static_cast<std::size_t>(*measure->getSequence() - 1)) = *measure->getId();
        return ids;
    }

    std::unique_ptr<EntrySectionPart> block;
    platform::EventSubscription itemsEvents;
    QStringList kinds;
    QList<bool> replaced;
    int dirtyChecks = 0;
};

TEST_F(EntrySectionPartTest, buttonsNeedASelectedRowAndMovesARowToMoveTo)
{
    struct Case
    {
        int rows;
        int selected;
        bool remove, up, down;
    };
    const Case cases[] = {
        { 0, -1, false, false, false },
        { 2, -1, false, false, false },
        { 1, 0, true, false, false },
        { 3, 0, true, false, true },
        { 3, 1, true, true, true },
        { 3, 2, true, true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, selected " << c.selected);
        block.reset();
        managedForm = std::make_unique<platform::ManagedForm>(toolkit, form);
        giveItems(c.rows);
        makeBlock();
        if (c.selected >= 0)
            selectRow(c.selected);
        EXPECT_TRUE(enabled(EntrySectionPart::ADD));
        EXPECT_EQ(enabled(EntrySectionPart::REMOVE), c.remove);
        EXPECT_EQ(enabled(EntrySectionPart::MOVE_UP), c.up);
        EXPECT_EQ(enabled(EntrySectionPart::MOVE_DOWN), c.down);
        EXPECT_TRUE(enabled(EntrySectionPart::NEW_LOOKUP));
    }
}

TEST_F(EntrySectionPartTest, mixedRowsSwitchBetweenTheTwoDetailsPages)
{
    giveItems(2, true);
    makeBlock();
    ASSERT_TRUE(std::dynamic_pointer_cast<DetailedEntryRow>(block->getRows()[0]));
    ASSERT_TRUE(std::dynamic_pointer_cast<CountedEntryRow>(block->getRows()[1]));
    platform::DetailsPart *details = block->getDetailsPart();
    selectRow(0);
    EXPECT_EQ(details->getCurrentPage(), block->getSectionPage());
    EXPECT_EQ(block->getSectionPage()->getRecord(), owner.entry->getMeasureItems()->at(0));
    selectRow(1);
    EXPECT_EQ(details->getCurrentPage(), block->getDetailsPage());
    EXPECT_EQ(block->getDetailsPage()->getWeightText(1)->text(), "2");
    selectRow(0);
    EXPECT_EQ(details->getCurrentPage(), block->getSectionPage());

    // The details side has room for its fields.
    QApplication::processEvents();
    EXPECT_GT(details->getControl()->width(), 400);
}

TEST_F(EntrySectionPartTest, anEditInTheDetailsUpdatesTheRowAndTheDirtyState)
{
    giveItems(1);
    makeBlock();
    selectRow(0);
    QLineEdit *kilograms = block->getDetailsPage()->getWeightText(1);
    EXPECT_EQ(block->getViewer()->getColumnText(block->getRows()[0], 2), "1 kg 0 g");
    kilograms->selectAll();
    QTest::keyClicks(kilograms, QStringLiteral("3"));
    EXPECT_EQ(owner.entry->getMeasureItems()->at(0)->getFirstMeasure(), 3000.0);
    EXPECT_EQ(block->getViewer()->getColumnText(block->getRows()[0], 2), "3 kg 0 g");
    EXPECT_GT(dirtyChecks, 0);
    EXPECT_EQ(kilograms->text(), "3") << "the field is not refilled while typing";

    activator.setFirstPreferenceText(QStringLiteral("imperial"));
    EXPECT_EQ(block->getViewer()->getColumnText(block->getRows()[0], 2), "6 lb 9 oz 13 dr");
}

TEST_F(EntrySectionPartTest, addNumbersTheNewItemAppendsAndSelectsIt)
{
    giveItems(2);
    makeBlock();
    dialogs->finishDialog([](QDialog &window) {
        window.findChild<QRadioButton *>(QStringLiteral("summaryChoice"))->click();
        for (QPushButton *button : window.findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("&Next >"))
                button->click();
        }
        QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("summaryWeightField2")),
            QStringLiteral("750"));
    });
    QTest::mouseClick(block->getButton(EntrySectionPart::ADD), Qt::LeftButton);
    EXPECT_EQ(dialogs->unanswered(), 0);
    ASSERT_EQ(owner.entry->getMeasureItems()->size(), 3u);
    const auto &added = owner.entry->getMeasureItems()->back();
    EXPECT_EQ(added->getSequence(), 3);
    EXPECT_EQ(added->getFirstMeasure(), 750.0);
    EXPECT_EQ(block->getSectionPage() != nullptr, true);
    EXPECT_EQ(block->getViewer()->getSelectionIndex(), 2);
    EXPECT_EQ(block->getDetailsPage()->getRecord(), added);
    EXPECT_EQ(kinds, QStringList { QStringLiteral("measureItems") });
    EXPECT_EQ(replaced, QList<bool> { true });
    EXPECT_GT(dirtyChecks, 0);

    dialogs->cancelDialog();
    QTest::mouseClick(block->getButton(EntrySectionPart::ADD), Qt::LeftButton);
    EXPECT_EQ(owner.entry->getMeasureItems()->size(), 3u) << "a cancelled wizard adds nothing";
    EXPECT_EQ(kinds.size(), 1);
}

TEST_F(EntrySectionPartTest, removalRenumbersAndMovesFollowTheRow)
{
    giveItems(3);
    makeBlock();
    selectRow(1);
    QTest::mouseClick(block->getButton(EntrySectionPart::MOVE_DOWN), Qt::LeftButton);
    EXPECT_EQ(idsBySequence(), (std::vector<int32_t> { 10, 12, 11 }));
    EXPECT_EQ(block->getViewer()->getSelectionIndex(), 2) << "the moved row stays chosen";
    EXPECT_EQ(replaced, QList<bool> { false });

    dialogs->answer(false);
    QTest::mouseClick(block->getButton(EntrySectionPart::REMOVE), Qt::LeftButton);
    EXPECT_EQ(owner.entry->getMeasureItems()->size(), 3u) << "refused";
    selectRow(1);
    dialogs->answer(true);
    QTest::mouseClick(block->getButton(EntrySectionPart::REMOVE), Qt::LeftButton);
    EXPECT_EQ(idsBySequence(), (std::vector<int32_t> { 10, 11 }));
    for (int i = 0; i < 2; ++i) {
        selectRow(0);
        dialogs->answer(true);
        QTest::mouseClick(block->getButton(EntrySectionPart::REMOVE), Qt::LeftButton);
    }
    EXPECT_FALSE(owner.entry->getMeasureItems()) << "the last removal leaves no list";
    EXPECT_FALSE(enabled(EntrySectionPart::REMOVE));
    EXPECT_FALSE(enabled(EntrySectionPart::MOVE_DOWN));
    EXPECT_EQ(replaced, (QList<bool> { false, true, true, true }));
}

} // namespace
} // namespace quillmere::test
