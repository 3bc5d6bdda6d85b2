/*
 * Tests the details view that follows the workbench selection, together with the tree builders it
 * uses. The fixture writes fully filled records, opens the details view beside a small view whose
 * selection the test controls, and passes record keys or nodes through that selection. The view
 * picks a builder for the record's class, the builder reads the record and makes a tree of nodes,
 * and the root becomes the viewer's input. Trees are compared as indented text through labels(),
 * and by root pointer where it matters whether a tree was kept or rebuilt. Some tests call the
 * builders directly, without a view.
 */
#include "RecordViewFixture.h"

#include "model/CategoryNode.h"
#include "model/CodedFlaggedLookup.h"
#include "model/CompositeLinkItem.h"
#include "model/CompositeMeasureItem.h"
#include "model/DatedMeasureRecord.h"
#include "model/EntryCodedSpanItem.h"
#include "model/EntryLabelledDateItem.h"
#include "model/EntryLookupLinkItem.h"
#include "model/EntryMeasureItem.h"
#include "model/FlaggedLookupA.h"
#include "model/FlaggedLookupB.h"
#include "model/FlaggedLookupE.h"
#include "model/FlaggedLookupF.h"
#include "model/ItemListEntryA.h"
#include "model/ItemListEntryB.h"
#include "model/LookupItem.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "model/PositionedImageItemC.h"
#include "model/PositionedLinkRecord.h"
#include "model/RecordKey.h"
#include "model/TextDetailsRecordNode.h"
#include "persistence/ChangeDaoConstants.h"
#include "platform/base/EventAdmin.h"
#include "platform/ui/workbench/PartSite.h"
#include "platform/ui/workbench/SimpleSelectionProvider.h"
#include "platform/ui/workbench/StatusLine.h"
#include "platform/ui/workbench/StructuredSelection.h"
#include "workbench/DatedRecordTreeBuilder.h"
#include "workbench/DetailTreeBuilderA.h"
#include "workbench/DetailTreeBuilderB.h"
#include "workbench/DetailTreeBuilderC.h"
#include "workbench/DetailTreeBuilderD.h"
#include "workbench/DetailTreeBuilderF.h"
#include "workbench/DetailTreeWriter.h"
#include "workbench/GroupedRecordTreeBuilder.h"
#include "workbench/ModelListViewA.h"
#include "workbench/SelectionTrackingView.h"

#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTimeZone>

#include <functional>
#include <typeindex>

namespace quillmere::test {

namespace {

// A view whose selection the tests set.
class SelectingView : public platform::ViewPart
{
public:
    static constexpr const char *ID = "test.selectingView";

    void createPartControl(QWidget *parent) override
    {
        parent->layout()->addWidget(new QLineEdit(parent));
        // Registers the provider with the site, which is how the workbench comes to see this
        // view's selection. The provider is a member, so its address stays valid as long as the
        // view does.
        getSite()->setSelectionProvider(&provider);
    }
    void select(std::vector<platform::ObjectPtr> elements)
    {
        provider.setSelection(std::make_shared<platform::StructuredSelection>(std::move(elements)));
    }
    // Public so that a test can also set a null selection, which select() cannot express: it wraps
    // even an empty list in a selection object.
    platform::SimpleSelectionProvider provider;
};

// The time defaults to noon, for dates whose time of day does not matter to the test.
QDateTime localTime(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// Makes a new shared list holding the given items in their order. The list shares the items with
// the caller, so a later change to an item shows in the list.
template<typename T>
RecordList<T> listOf(std::initializer_list<std::shared_ptr<T>> items)
{
    auto list = makeRecordList<T>();
    list->insert(list->end(), items);
    return list;
}

std::shared_ptr<LookupItem> note(const QString &text)
{
    auto item = std::make_shared<LookupItem>();
    item->setName(text);
    return item;
}

// Nodes that are not categories add no tag, but their children are still visited. A tag that
// occurs at several nodes counts once, because the set drops repeats.
void collectTags(const ModelNode &node, QSet<QString> &tags)
{
    if (const auto *category = dynamic_cast<const CategoryNode *>(&node))
        tags.insert(category->getTag());
    for (const auto &child : node.getChildren())
        collectTags(*child, tags);
}

// The root's own tag is included. Two measures whose nodes share a tag raise the count by one, so
// the number measures how much of the layout is used and not how many rows there are.
int distinctTags(const ModelNode &root)
{
    QSet<QString> tags;
    collectTags(root, tags);
    return static_cast<int>(tags.size());
}

// The tree below the root as indented labels.
void collectLabels(const ModelNode &node, int depth, QStringList &lines)
{
    // The node passed in is not written, only what hangs below it. Its children stand at the given
    // depth, two spaces per level, so with depth 0 the first children have no indent and their
    // children have two spaces.
    for (const auto &child : node.getChildren()) {
        lines << QString(depth * 2, QLatin1Char(' ')) + child->getLabel();
        collectLabels(*child, depth + 1, lines);
    }
}

// Turns an expected list into the same form as labels(), with a line break between lines and none
// at the end. As a std::string it is printed readably when a comparison fails.
std::string lines(const QStringList &list)
{
    return list.join(QLatin1Char('\n')).toStdString();
}

// One line per node, for readable comparisons.
std::string labels(const std::shared_ptr<CategoryNode> &root)
{
    QStringList list;
    // A null root, as the view has after being cleared, gives no lines instead of a crash.
    if (root)
        collectLabels(*root, 0, list);
    return lines(list);
}

} // namespace

// Records of the seven shown classes, written through the data-access
// classes with every property the details show filled in.
class DetailRecordsFixture : public RecordViewFixture
{
protected:
    ResultRowReader &connection() { return seed->connection(); }
    // Asked of the seed each time, since the registry object is replaced by a reload.
    RecordRegistry &registry() { return seed->registry(); }
    const ChangeDaoConstants &changes() { return ChangeDaoConstants::get(); }
    const RecordDaoConstants &daos() { return RecordDaoConstants::get(); }

    // Starts from a plain stored composite, fills in a copy and saves it against the original. The
    // save takes both states, so the original must stay unedited; changing it in place would leave
    // no difference between the two.
    std::shared_ptr<CompositeRecord> fullComposite()
    {
        auto record = seed->composite(QStringLiteral("Anchor"), seed->group(0), seed->member(0, 0));
        auto edited = record->copy();
        edited->setSecondText(QStringLiteral("second"));
        edited->setThirdText(QStringLiteral("third"));
        edited->setFourthText(QStringLiteral("fourth"));
        edited->setFirstValue(1.5);
        edited->setSecondValue(2.5);
        edited->setFirstFlag(true);
        edited->setSecondFlag(true);
        edited->setLookupItem(note(QStringLiteral("composite note")));
        edited->setNumber(7);
        auto link = std::make_shared<CompositeLinkItem>();
        link->setName(QStringLiteral("link"));
        link->setNumber(1);
        // The linked lookups are taken from the registry and not made here, so their lists must
        // have at least one entry. at() throws if one is empty.
        link->setFlaggedLookup(registry().getFlaggedLookupAList()->at(0));
        link->setLookupItem(note(QStringLiteral("link note")));
        edited->setLinkItems(listOf({ link }));
        auto measure = std::make_shared<CompositeMeasureItem>();
        measure->setFlaggedLookup(registry().getFlaggedLookupFList()->at(0));
        // A weight in grams, which the trees later show as 1 kg 250 g or 2 lb 12 oz 1 dr.
        measure->setFirstValue(1250);
        measure->setSecondValue(3);
        measure->setLookupItem(note(QStringLiteral("measure note")));
        edited->setMeasureItems(listOf({ measure }));
        auto entry = std::make_shared<NamedLookupRecord>();
        entry->setName(QStringLiteral("group entry"));
        entry->setNumber(4);
        auto group = std::make_shared<NamedGroupRecord>();
        group->setName(QStringLiteral("group"));
        group->setFlaggedLookup(registry().getFlaggedLookupBList()->at(0));
        group->setLookupItem(note(QStringLiteral("group note")));
        group->setLookupRecords(listOf({ entry }));
        edited->setGroups(listOf({ group }));
        changes().ANCHOR_CHANGE_DAO.save(connection(), record, edited);
        connection().commit();
        return edited;
    }

    // Fills every property of an entry that its tree shows. Where a collection gets two items,
    // they differ so that both ways of showing them occur, one as a weight and one as a count. The
    // exact tree expected from these values is written out in the test of the entry tree.
    std::shared_ptr<EntryRecord> fullEntry(const std::shared_ptr<CompositeRecord> &related)
    {
        auto record = seed->entry(QDate(2024, 3, 7), related);
        auto edited = record->copy();
        // The heading of the entry tree takes its time from here: the first date was stored at
        // noon, while the expected heading ends in 14:05.
        edited->setSecondDate(localTime(2024, 3, 7, 14, 5));
        edited->setThirdDate(localTime(2024, 3, 8));
        edited->setFourthDate(localTime(2024, 3, 9));
        // With the small number 87 the value 2000 appears among the weighed values as 2 kg 0 g.
        // The next item, with the number 1 and the value 3, appears among the other values as 3
        // pcs.
        auto weighed = std::make_shared<DatedMeasureRecord>();
        weighed->setSmallNumber(87);
        weighed->setValue(2000);
        weighed->setPosition(1);
        auto counted = std::make_shared<DatedMeasureRecord>();
        counted->setSmallNumber(1);
        counted->setValue(3);
        counted->setPosition(2);
        edited->setValueItems(listOf({ weighed, counted }));
        auto measure = std::make_shared<EntryMeasureItem>();
        measure->setFirstMeasure(1250);
        measure->setSecondLink(registry().getFlaggedLookupFList()->at(0));
        measure->setText(QStringLiteral("measure note"));
        measure->setDate(localTime(2024, 3, 7));
        measure->setSequence(1);
        // Has neither a weight nor a link, only the number 2. It must still get a row,
        // "(unnamed)", and it makes up the counted measures of 2 pcs.
        auto countedMeasure = std::make_shared<EntryMeasureItem>();
        countedMeasure->setNumber(2);
        countedMeasure->setSequence(2);
        edited->setMeasureItems(listOf({ measure, countedMeasure }));
        auto member = std::make_shared<PositionedLinkRecord>();
        member->setName(QStringLiteral("member"));
        member->setPosition(1);
        edited->setLinkRecords(listOf({ member }));
        auto labelled = std::make_shared<EntryLabelledDateItem>();
        labelled->setText(QStringLiteral("labelled"));
        labelled->setDate(localTime(2024, 4, 1));
        labelled->setPosition(1);
        edited->setLabelledDateItems(listOf({ labelled }));
        auto span = std::make_shared<EntryCodedSpanItem>();
        span->setText(QStringLiteral("span"));
        span->setFirstDate(localTime(2024, 5, 1));
        span->setSecondDate(localTime(2024, 5, 2));
        span->setCode(QLatin1Char('T'));
        span->setPosition(1);
        // The linked record also has to exist in the registry, so the simple lookup list must not
        // be empty.
        span->setLinkedRecord(registry().getSimpleLookupBList()->at(0));
        edited->setCodedSpanItems(listOf({ span }));
        auto lookupLink = std::make_shared<EntryLookupLinkItem>();
        lookupLink->setAmount(5);
        lookupLink->setLookupItem(note(QStringLiteral("lookup")));
        edited->setLookupLinkItems(listOf({ lookupLink }));
        changes().CHILD_COLLECTION_SYNC.save(connection(), record, edited);
        connection().commit();
        return edited;
    }

    std::shared_ptr<DetailProfileRecord> fullProfile()
    {
        auto record = seed->detailProfile(QStringLiteral("Profile"),
            registry().getFlaggedLookupCList()->at(0), registry().getFlaggedLookupDList()->at(0));
        // The target of the link is stored first, because the link below refers to it and it needs
        // an id by then. It has no links of its own, which also covers a profile with null
        // lookups.
        auto linked = seed->detailProfile(QStringLiteral("Linked profile"), nullptr, nullptr);
        auto edited = record->copy();
        edited->setThirdLink(registry().getFlaggedLookupEList()->at(0));
        edited->setFourthLink(registry().getCodedFlaggedLookupList()->at(0));
        edited->setSecondText(QStringLiteral("2"));
        edited->setThirdText(QStringLiteral("3"));
        edited->setFourthText(QStringLiteral("4"));
        edited->setFifthText(QStringLiteral("5"));
        edited->setSixthText(QStringLiteral("6"));
        edited->setFirstNumber(1);
        edited->setSecondNumber(2);
        edited->setSecondPart(note(QStringLiteral("profile note")));
        auto link = std::make_shared<RecordLink>();
        link->setLinkedRecord(linked);
        link->setValue(1.5F);
        edited->setFirstItems(listOf({ link }));
        changes().COMPOSITE_CHANGE_DAO.save(connection(), record, edited);
        connection().commit();
        return edited;
    }

    std::shared_ptr<TextDetailsRecord> fullTextDetails()
    {
        auto record = std::make_shared<TextDetailsRecord>();
        record->setName(QStringLiteral("Text details"));
        // Walks through the six text setters by member pointer. This record is inserted already
        // filled in, so unlike its neighbours it needs no copy and no second save.
        for (const auto &set : { &TextDetailsRecord::setText1, &TextDetailsRecord::setText2,
                 &TextDetailsRecord::setText3, &TextDetailsRecord::setText4,
                 &TextDetailsRecord::setText5, &TextDetailsRecord::setText6 })
            ((*record).*set)(QStringLiteral("text"));
        daos().MULTI_TEXT_RECORD_DAO.insert(connection(), *record);
        connection().commit();
        return record;
    }

    // The parent id must be that of a stored text details record, as in fullRecordOfEachKind(),
    // for the profile to have a parent that can be shown.
    std::shared_ptr<TextProfileRecord> fullTextProfile(int32_t parentId)
    {
        auto record = seed->textProfile(QStringLiteral("Text profile"), parentId);
        auto edited = record->copy();
        edited->setSecondText(QStringLiteral("2"));
        edited->setNinthText(QStringLiteral("9"));
        edited->setFifthNumber(5);
        edited->setSecondNumber(2);
        for (const auto &set :
            { &TextProfileRecord::setThirdText, &TextProfileRecord::setFourthText,
                &TextProfileRecord::setFifthText, &TextProfileRecord::setSixthText,
                &TextProfileRecord::setSeventhText, &TextProfileRecord::setEighthText })
            ((*edited).*set)(QStringLiteral("value"));
        edited->setThirdNumber(3);
        edited->setFourthNumber(4);
        edited->setFirstAmount(1.25);
        edited->setSecondAmount(2.5);
        edited->setFirstFlag(true);
        edited->setFirstPart(note(QStringLiteral("profile note")));
        auto picture = std::make_shared<ImageRecord>();
        picture->setName(QStringLiteral("picture.png"));
        // Plain text stands in for encoded picture data, so nothing that uses this record can rely
        // on decoding it.
        picture->setImageData(QByteArray("picture"));
        picture->setScaledImageData(QByteArray("scaled"));
        edited->setSecondPart(picture);
        daos().RECORD_STORE_DAO.save(connection(), *record, *edited);
        connection().commit();
        return edited;
    }

    // The entry links to the given profile, which therefore has to be stored before this is
    // called.
    std::shared_ptr<ItemListA> fullItemListA(const std::shared_ptr<TextProfileRecord> &profile)
    {
        auto record = seed->itemListA(QStringLiteral("First list"));
        auto edited = record->copy();
        auto entry = std::make_shared<ItemListEntryA>();
        entry->setLinkedRecord(profile);
        entry->setPosition(1);
        edited->setEntries(listOf({ entry }));
        changes().ILLUSTRATED_CHANGE_DAO.save(connection(), record, edited);
        connection().commit();
        return edited;
    }

    // A null list returns the record as it was inserted, while an empty list still goes through
    // the copy and the save. The test of the entry order relies on this difference to cover both
    // cases.
    std::shared_ptr<ItemListB> itemListB(
        const QString &name, RecordList<ItemListEntryB> entries = nullptr)
    {
        auto record = seed->itemListB(name);
        if (!entries)
            return record;
        auto edited = record->copy();
        // The entries refer to their list by its id, which exists only after the insert above. The
        // caller's entry objects are changed, not copies of them.
        for (const auto &entry : *entries)
            entry->setNumber(record->getId());
        edited->setEntries(std::move(entries));
        daos().ITEM_LIST_B_DAO.save(connection(), *record, *edited);
        connection().commit();
        return edited;
    }

    // The text may be absent, which is a different case from a text that is present but blank; the
    // entry order test uses both.
    static std::shared_ptr<ItemListEntryB> entryB(
        const QString &keyText, std::optional<QString> text, int32_t position)
    {
        auto entry = std::make_shared<ItemListEntryB>();
        entry->setKeyText(keyText);
        entry->setText(std::move(text));
        entry->setPosition(position);
        return entry;
    }

    std::shared_ptr<ItemListB> fullItemListB()
    {
        return itemListB(QStringLiteral("Second list"),
            listOf({ entryB(QStringLiteral("key"), QStringLiteral("text"), 1) }));
    }

    // The class in the key is the declared type of the pointer, not the type of the object behind
    // it, so pass a pointer of the exact record class.
    template<typename Record>
    static std::shared_ptr<RecordKey> keyOf(const std::shared_ptr<Record> &record)
    {
        return std::make_shared<RecordKey>(typeid(Record), record->getId());
    }

    // A fully filled record of each shown class, with its builder and layout size.
    struct Shown
    {
        const char *name;
        std::shared_ptr<RecordKey> key;
        std::type_index builder;
        // The number of distinct tags expected in the full tree, root included, as distinctTags()
        // counts them.
        int layoutSize;
        // The level passed to expectExpandedTo(): 3 means that the top rows and their children are
        // open and the next rows closed.
        int level;
    };

    // The order matters: the entry refers to the composite and the text profile to the text
    // details record, so the targets are written first. The rows hold just a class and an id, so
    // they stay usable after the reload. Some records are written while the list is being built,
    // after that reload; they are found because the builders read from the database.
    std::vector<Shown> fullRecordOfEachKind()
    {
        const auto composite = fullComposite();
        const auto textDetails = fullTextDetails();
        const auto textProfile = fullTextProfile(*textDetails->getId());
        const auto entry = fullEntry(composite);
        seed->reloadRegistry();
        return {
            { "entry", keyOf(entry), typeid(DatedRecordTreeBuilder), 22, 3 },
            { "composite", keyOf(composite), typeid(GroupedRecordTreeBuilder), 29, 3 },
            { "detail profile", keyOf(fullProfile()), typeid(DetailTreeBuilderF), 16, 3 },
            { "text details", keyOf(textDetails), typeid(DetailTreeBuilderA), 7, 2 },
            { "text profile", keyOf(textProfile), typeid(DetailTreeBuilderB), 20, 3 },
            { "first item list", keyOf(fullItemListA(textProfile)), typeid(DetailTreeBuilderC), 4,
                3 },
            { "second item list", keyOf(fullItemListB()), typeid(DetailTreeBuilderD), 5, 4 },
        };
    }

    // The details view and a view whose selection it follows.
    void openViews()
    {
        // The test view has to be registered before the page can show it by its id.
        startWorkbench([](platform::Workbench &bench) {
            bench.getViewRegistry().registerView(
                { QString::fromLatin1(SelectingView::ID), QStringLiteral("Selecting"), {},
                    [] { return std::make_unique<SelectingView>(); } });
        });
        details = dynamic_cast<SelectionTrackingView *>(
            page()->showView(QString::fromLatin1(AppConstants::VIEW_SELECTION_TRACKING)));
        ASSERT_NE(details, nullptr);
        selecting = dynamic_cast<SelectingView *>(
            page()->showView(QString::fromLatin1(SelectingView::ID)));
        ASSERT_NE(selecting, nullptr);
        // Makes the test view the active part, so that its selection is the one the details view
        // follows.
        page()->activate(selecting);
    }

    void select(std::vector<platform::ObjectPtr> elements)
    {
        selecting->select(std::move(elements));
    }

    // Null when the viewer has no input, which is how the tests recognise a cleared view.
    std::shared_ptr<CategoryNode> shownRoot() const
    {
        return std::dynamic_pointer_cast<CategoryNode>(details->getViewer()->getInput());
    }

    // Sends the event that the registry would send, but touches neither the registry nor the
    // database. This tests the view's reaction to an event on its own.
    void sendChange(const char *topic, const platform::ObjectPtr &record)
    {
        activator.getEventAdmin().sendEvent({ QString::fromLatin1(topic),
            { { QString::fromLatin1(RecordRegistry::PROPERTY_ACTION),
                  QString::fromLatin1(RecordRegistry::ACTION_CHANGED) },
                { QString::fromLatin1(RecordRegistry::PROPERTY_RECORD),
                    QVariant::fromValue(record) } } });
    }

    // Whether every node with children above the level is expanded and none at
    // or below it.
    void expectExpandedTo(int level, const char *name) const
    {
        // Depth 0 is the top row. A node with children must be open exactly when its depth is less
        // than level - 1: for level 3, depths 0 and 1 are open and depth 2 is closed.
        QTreeView *tree = details->getViewer()->getTree();
        // A std::function, because the lambda has to call itself by name.
        std::function<void(const QModelIndex &, int)> visit
            = [&](const QModelIndex &parent, int depth) {
                  QAbstractItemModel *model = tree->model();
                  // Rows may not have been read yet below a closed node, so they are fetched
                  // first; otherwise the walk would miss part of the tree.
                  if (model->canFetchMore(parent))
                      model->fetchMore(parent);
                  for (int row = 0; row < model->rowCount(parent); ++row) {
                      const QModelIndex index = model->index(row, 0, parent);
                      // A leaf has nothing to open, so its expansion state says nothing about the
                      // rule.
                      if (!model->hasChildren(index))
                          continue;
                      EXPECT_EQ(tree->isExpanded(index), depth < level - 1)
                          << name << ": " << index.data().toString().toStdString();
                      // The walk goes on below closed nodes as well, to show that nothing deeper
                      // was opened.
                      visit(index, depth + 1);
                  }
              };
        visit(QModelIndex(), 0);
    }

    SelectionTrackingView *details = nullptr;
    SelectingView *selecting = nullptr;
};

TEST_F(DetailRecordsFixture, EachKindShowsItsBuildersFullTreeExpandedToItsLevel)
{
    // The records are written before the views open, because writing them reloads the registry.
    const auto records = fullRecordOfEachKind();
    openViews();
    for (const Shown &shown : records) {
        select({ shown.key });
        ASSERT_NE(details->getBuilder(), nullptr) << shown.name;
        // typeid on the dereferenced pointer gives the builder's actual class, not that of the
        // base pointer.
        EXPECT_EQ(std::type_index(typeid(*details->getBuilder())), shown.builder) << shown.name;
        // The viewer must show the builder's own root and not a copy. This ASSERT also protects
        // the next line, which dereferences the root.
        ASSERT_EQ(shownRoot(), details->getBuilder()->getRoot()) << shown.name;
        EXPECT_EQ(distinctTags(*shownRoot()), shown.layoutSize) << shown.name << ":\n"
                                                                << labels(shownRoot());
        expectExpandedTo(shown.level, shown.name);
    }
}

TEST_F(DetailRecordsFixture, EntryAndCompositeTreesShowTheirValuesInThePreferredUnits)
{
    // Set before any builder is made, so every date in the expected text uses this pattern.
    activator.setDatePattern(QStringLiteral("yyyy/MM/dd"));
    const auto composite = fullComposite();
    const auto entry = fullEntry(composite);
    seed->reloadRegistry();
    // Four spaces put the name two levels down, so a match at any smaller depth fails.
    const std::string measureName
        = "    " + registry().getFlaggedLookupFList()->at(0)->getName()->toStdString();

    const std::string metricEntry = labels(DatedRecordTreeBuilder(*keyOf(entry)).getRoot());
    // The whole tree is compared, so a missing, added or reordered row fails. The first measure
    // has a weight, a kind, a note and a date below it, and the second has no children because
    // none of these was set.
    EXPECT_EQ(metricEntry,
        lines({ "2024/03/07, 14:05", "  Record: Anchor", "  Third date: 2024/03/08",
            "  Fourth date: 2024/03/09", "  Weighed values: 2 kg 0 g", "  Other values: 3 pcs",
            "  Counted measures: 2 pcs", "  Amounts: 5 pcs", "  2 measures",
            QStringLiteral("    (unnamed) (1 kg 250 g)"),
            "      Kind: " + *registry().getFlaggedLookupFList()->at(0)->getName(),
            "      Note: measure note", "      Date: 2024/03/07", "    (unnamed)", "  1 members",
            "    member", "  1 labelled dates", "    labelled", "      Date: 2024/04/01",
            "  1 spans", "    span", "      Period: 2024/05/01 - 2024/05/02" }));
    const std::string metricComposite
        = labels(GroupedRecordTreeBuilder(*keyOf(composite)).getRoot());
    EXPECT_NE(metricComposite.find(measureName + " (1 kg 250 g)"), std::string::npos)
        << metricComposite;

    // The next rebuild follows a changed unit.
    activator.setFirstPreferenceText(QStringLiteral("imperial"));
    DatedRecordTreeBuilder imperial(*keyOf(entry));
    // 1250 g is about 2.756 lb. The rest, 0.756 of 16 oz, is 12.09 oz, and 0.09 of 16 dr leaves 1
    // whole dram. The line break in the searched text makes sure that nothing follows the weight.
    EXPECT_NE(
        labels(imperial.getRoot()).find("    (unnamed) (2 lb 12 oz 1 dr)\n"), std::string::npos);
    EXPECT_NE(labels(GroupedRecordTreeBuilder(*keyOf(composite)).getRoot())
                  .find(measureName + " (2 lb 12 oz 1 dr)"),
        std::string::npos);
}

TEST_F(DetailRecordsFixture, TheShownTreeSwitchesUnitAndDatePatternLive)
{
    const auto composite = fullComposite();
    const auto entry = fullEntry(composite);
    seed->reloadRegistry();
    openViews();
    // The entry is selected once and not again. The changes further down must come from the view
    // hearing about the new preference.
    select({ keyOf(entry) });
    ASSERT_NE(shownRoot(), nullptr);
    EXPECT_NE(labels(shownRoot()).find("(1 kg 250 g)"), std::string::npos);

    activator.setFirstPreferenceText(QLatin1String(AppActivator::UNIT_IMPERIAL));
    EXPECT_NE(labels(shownRoot()).find("(2 lb 12 oz 1 dr)"), std::string::npos) << labels(shownRoot());
    activator.setDatePattern(QStringLiteral("yyyy-MM-dd"));
    // The third date of the entry, 8 March 2024, in the new pattern.
    EXPECT_NE(labels(shownRoot()).find("2024-03-08"), std::string::npos) << labels(shownRoot());
}

// Calls the writer directly, with no records or views. The unit is a constructor argument here and
// not read from the preferences.
TEST(DetailTreeWriterTest, WritesWeightsInEitherUnit)
{
    struct Row
    {
        double grams;
        bool metric;
        const char *text;
    };
    // Units are cut off, not rounded: 999.9 g stays at 999 g and does not become 1 kg. 1500 g is
    // 3.307 lb, the rest is 4.91 oz, and 0.91 oz is 14.6 dr, which is written as 14. The texts
    // begin with a space because they are put behind a label.
    const Row rows[] = {
        { 1250, true, " (1 kg 250 g)" },
        { 999.9, true, " (0 kg 999 g)" },
        { 1500, false, " (3 lb 4 oz 14 dr)" },
        // Exactly one pound: no drams are written.
        { 453.5923712, false, " (1 lb 0 oz)" },
        { 0, false, " (0 lb 0 oz)" },
    };
    for (const Row &row : rows)
        EXPECT_EQ(DetailTreeWriter(std::nullopt, row.metric).weightText(row.grams),
            QString::fromLatin1(row.text))
            << row.grams;
    EXPECT_EQ(DetailTreeWriter(std::nullopt, true).weighedText(QStringLiteral(""), 100),
        QStringLiteral("(unnamed) (0 kg 100 g)"));
}

TEST_F(DetailRecordsFixture, SecondItemListsShowTheirEntriesInOrder)
{
    const QString none = QStringLiteral("Second list");
    struct Row
    {
        const char *name;
        RecordList<ItemListEntryB> entries;
        QStringList shown;
    };
    // A missing list and an empty one must look the same. In the last row the keys run b, a, c
    // while the positions run 1, 2, 3, so sorting by key would fail. Only the entry with a text to
    // show gets a line below it.
    const Row rows[] = {
        { "without entries", nullptr, { none, "  0 entries" } },
        { "with an empty list", makeRecordList<ItemListEntryB>(), { none, "  0 entries" } },
        { "with entries",
            listOf({ entryB(QStringLiteral("b"), QStringLiteral("second"), 1),
                entryB(QStringLiteral("a"), QStringLiteral(""), 2),
                entryB(QStringLiteral("c"), std::nullopt, 3) }),
            { none, "  3 entries", "    b", "      second", "    a", "    c" } },
    };
    for (const Row &row : rows) {
        const auto record = itemListB(none, row.entries);
        DetailTreeBuilderD builder(*keyOf(record));
        EXPECT_EQ(labels(builder.getRoot()), lines(row.shown)) << row.name;
    }

    // A rebuild replaces the whole tree.
    DetailTreeBuilderD builder(*keyOf(fullItemListB()));
    // Holding the old root keeps it alive, so the new tree cannot be given the same address and
    // the comparison below is meaningful.
    const auto first = builder.getRoot();
    builder.rebuild(*keyOf(itemListB(QStringLiteral("Other"))));
    EXPECT_NE(builder.getRoot(), first);
    EXPECT_EQ(labels(builder.getRoot()), lines({ "Other", "  0 entries" }));
}

TEST_F(DetailRecordsFixture, FollowsOnlyTheFirstElementOfAStructuredSelection)
{
    const auto textDetails = seed->textDetails(QStringLiteral("First"));
    const auto other = seed->textDetails(QStringLiteral("Second"));
    const auto list = itemListB(QStringLiteral("List"));
    openViews();

    // A record node is shown through its adapter; the second element is not looked at.
    select({ std::make_shared<TextDetailsRecordNode>(nullptr, textDetails), keyOf(list) });
    ASSERT_NE(shownRoot(), nullptr);
    EXPECT_EQ(labels(shownRoot()), lines({ "First" }));
    // Remembered so that later steps can tell whether the view reused its builder or made another.
    const DetailTreeBuilder *builder = details->getBuilder();

    // An empty selection leaves the view as it is.
    select({});
    EXPECT_EQ(labels(shownRoot()), lines({ "First" }));

    // Another record of the kind: the same builder, a new tree.
    const auto firstRoot = shownRoot();
    select({ keyOf(other) });
    EXPECT_EQ(details->getBuilder(), builder);
    // firstRoot still holds the old tree, so different pointers prove that a new one was built and
    // not the old one relabelled.
    EXPECT_NE(shownRoot(), firstRoot);
    EXPECT_EQ(labels(shownRoot()), lines({ "Second" }));

    // A ref of a class the view does not show clears it and keeps the builder.
    select({ std::make_shared<RecordKey>(typeid(LookupGroup), 1) });
    EXPECT_EQ(shownRoot(), nullptr);
    // The view drops only its input, so a later selection of a text details record can use the
    // builder again.
    EXPECT_EQ(details->getBuilder(), builder);

    // A category node has no key: the view clears and its handlers stay idle.
    select({ keyOf(other) });
    select({ std::make_shared<CategoryNode>(
        nullptr, QStringLiteral("Category"), QStringLiteral("category")) });
    EXPECT_EQ(shownRoot(), nullptr);
    // With no current element there is nothing for the event below to match. The event is for the
    // record shown just before, so a handler that still compared with it would bring the tree
    // back.
    EXPECT_EQ(details->getCurrentElement(), nullptr);
    sendChange(RecordRegistry::TOPIC_TEXT_DETAILS_RECORD, other);
    EXPECT_EQ(shownRoot(), nullptr);

    // A selection that is absent clears the view.
    select({ keyOf(other) });
    // Makes sure that a tree is shown again; without it the check after the null selection would
    // pass even if nothing had been cleared.
    ASSERT_NE(shownRoot(), nullptr);
    // No selection at all differs from the empty selection above: this one clears the view, while
    // an empty one leaves the tree standing.
    selecting->provider.setSelection(nullptr);
    EXPECT_EQ(shownRoot(), nullptr);
}

TEST_F(DetailRecordsFixture, RebuildsWhenTheShownRecordChanges)
{
    auto shown = itemListB(
        QStringLiteral("Shown"), listOf({ entryB(QStringLiteral("k"), QStringLiteral("t"), 1) }));
    const auto other = itemListB(QStringLiteral("Other"));
    openViews();
    select({ keyOf(shown) });
    const auto before = shownRoot();

    // Another record of the kind changes nothing.
    sendChange(RecordRegistry::TOPIC_ITEM_LIST_B, other);
    // Same class and topic but a different id, so the handler has to compare the id before it
    // rebuilds.
    EXPECT_EQ(shownRoot(), before);
    // Nor does an event of another class with the same id.
    sendChange(RecordRegistry::TOPIC_ITEM_LIST_A, seed->itemListA(QStringLiteral("A")));
    EXPECT_EQ(shownRoot(), before);

    // The change is saved and committed before the registry is told. The event makes the builder
    // read the record from the database at once, so the other order would show the old name.
    auto edited = shown->copy();
    edited->setName(QStringLiteral("Renamed"));
    daos().ITEM_LIST_B_DAO.save(connection(), *shown, *edited);
    connection().commit();
    registry().updateItemListB(edited);
    EXPECT_NE(shownRoot(), before);
    EXPECT_EQ(labels(shownRoot()), lines({ "Renamed", "  1 entries", "    k", "      t" }));
    // The new tree starts out closed, so the view has to expand it again to the builder's level
    // after each rebuild.
    expectExpandedTo(4, "after the change");

    // A deleted record, and its removal event, leave the root alone.
    daos().ITEM_LIST_B_DAO.deleteWithChildren(connection(), edited->getId());
    connection().commit();
    registry().removeItemListB(edited);
    // The view keeps an input after the removal: a bare root with the default text and no
    // children. That is different from a cleared view, whose input is null.
    ASSERT_NE(shownRoot(), nullptr);
    EXPECT_EQ(shownRoot()->getChildCount(), 0);
    EXPECT_EQ(shownRoot()->getLabel(), AppConstants::translated(AppConstants::DETAIL_ROOT_TEXT));
}

TEST_F(DetailRecordsFixture, KeepsTheShownTreeWhenTheDatabaseFails)
{
    const auto shown = itemListB(QStringLiteral("Shown"));
    openViews();
    select({ keyOf(shown) });
    const auto before = shownRoot();

    // Takes the table away under its name, so the next read of the record fails in the database
    // itself.
    connection().executeUpdate(QStringLiteral("ALTER TABLE item_list_b RENAME TO moved_away"));
    sendChange(RecordRegistry::TOPIC_ITEM_LIST_B, shown);
    // The old tree must survive in both places, the viewer and the builder. That requires the new
    // tree to be complete before it replaces the old one, with the failure reported on the status
    // line.
    EXPECT_EQ(shownRoot(), before);
    EXPECT_EQ(details->getBuilder()->getRoot(), before);
    EXPECT_FALSE(details->getSite()->getStatusLine()->getErrorMessage().isEmpty());
    // Gives the table its name back, so that later work on this database finds it again.
    connection().executeUpdate(QStringLiteral("ALTER TABLE moved_away RENAME TO item_list_b"));
}

TEST_F(DetailRecordsFixture, ClearsAfterTheDatabaseIsReplaced)
{
    const auto shown = itemListB(QStringLiteral("Shown"));
    openViews();
    select({ keyOf(shown) });
    ASSERT_NE(shownRoot(), nullptr);

    // Only the event is sent; the database is left as it was and still has the record. The view
    // must clear even so, since after a replacement the same id could belong to another record.
    activator.getEventAdmin().sendEvent(
        { QString::fromLatin1(AppConstants::TOPIC_MODEL_RELOAD), {} });
    EXPECT_EQ(shownRoot(), nullptr);
    EXPECT_EQ(details->getCurrentElement(), nullptr);
}

TEST_F(DetailRecordsFixture, HearsNothingOnceClosed)
{
    const auto shown = itemListB(QStringLiteral("Shown"));
    openViews();
    select({ keyOf(shown) });
    // Becomes null by itself when the view is destroyed, so the check at the end can tell whether
    // the view still exists without touching freed memory.
    QPointer<SelectionTrackingView> closed = details;
    page()->hideView(details);
    // Handles the pending deferred deletes now, since the test runs no event loop that would do
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A closed view that still listened would be called after its end here.
    page()->activate(selecting);
    // A new selection and a change to the record last shown: these are the two kinds of event the
    // view used to react to.
    select({ keyOf(itemListB(QStringLiteral("Later"))) });
    sendChange(RecordRegistry::TOPIC_ITEM_LIST_B, shown);
    if (closed) {
        // Reached only if something still keeps the closed view alive. Its tree must then be the
        // one from before the closing, with no trace of the later selection.
        EXPECT_EQ(labels(closed->getBuilder()->getRoot()), lines({ "Shown", "  0 entries" }));
    }
}

TEST_F(DetailRecordsFixture, ShowsWhatTheRecordTreeSelects)
{
    const auto record = seed->textDetails(QStringLiteral("In the tree"));
    // The tree view is built from the registry, which learns of the new record only through this
    // reload.
    seed->reloadRegistry();
    openViews();
    auto *tree = show<ModelListViewA>(AppConstants::VIEW_RECORD_TREE);
    ASSERT_NE(tree, nullptr);

    // The record's node, found below the categories.
    std::function<platform::ObjectPtr(const std::shared_ptr<ModelNode> &)> find
        = [&](const std::shared_ptr<ModelNode> &node) -> platform::ObjectPtr {
        // Compared by id because the node holds the object that the reload created, not the one in
        // record. The search goes depth first and returns the first match, or null if the whole
        // tree has none.
        if (const auto recordNode = std::dynamic_pointer_cast<TextDetailsRecordNode>(node);
            recordNode && recordNode->getRecord()->getId() == record->getId())
            return recordNode;
        for (const auto &child : node->getChildren())
            if (auto found = find(child))
                return found;
        return nullptr;
    };
    const auto node = find(std::dynamic_pointer_cast<ModelNode>(tree->getViewer()->getInput()));
    ASSERT_NE(node, nullptr);
    // openViews() left the test view active. The tree has to become the active part before its
    // selection is the one the details view follows.
    page()->activate(tree);
    tree->getViewer()->setSelection(platform::ElementList { node });
    // The selected element is a node and not a key, so the view must find the record behind it
    // before it can choose the builder.
    EXPECT_EQ(labels(shownRoot()), lines({ "In the tree" }));
    EXPECT_EQ(std::type_index(typeid(*details->getBuilder())),
        std::type_index(typeid(DetailTreeBuilderA)));
}

} // namespace quillmere::test
