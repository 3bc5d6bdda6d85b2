/*
 * Finds an element's text and image in one table of classes. rowOf() walks the table and returns
 * the first row whose class test accepts the element; getText() and getImage() then read that row,
 * or fall back to a default when there is none. Supporting another class means adding a row, with
 * a text function if its name is not what should be shown.
 */
#include "workbench/ModelLabelProvider.h"

#include "model/CodedFlaggedLookup.h"
#include "model/CompositeLinkItem.h"
#include "model/CompositeMeasureItem.h"
#include "model/PositionedImageItemC.h"
#include "model/CompositeRecord.h"
#include "model/DatedMeasureRecord.h"
#include "model/DetailProfileRecord.h"
#include "model/FlaggedLookupA.h"
#include "model/FlaggedLookupB.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/FlaggedLookupE.h"
#include "model/FlaggedLookupF.h"
#include "model/FlaggedLookupG.h"
#include "model/ImageRecord.h"
#include "model/ItemListA.h"
#include "model/ItemListB.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "model/ItemListEntryA.h"
#include "model/ItemListEntryB.h"
#include "model/LookupItem.h"
#include "model/NamedCodeRecord.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "model/PositionedLinkRecord.h"
#include "model/RecordLink.h"
#include "model/SimpleLookupA.h"
#include "model/SimpleLookupB.h"
#include "model/TextDetailsRecord.h"
#include "model/TextProfileRecord.h"
#include "pages/SharedTextTable.h"
#include "platform/ui/workbench/SharedImages.h"

#include <functional>
#include <iterator>

namespace quillmere {

namespace {

// One class the provider knows. The functions take the common base class, so that rows for
// unrelated record classes fit in one table.
struct ClassRow
{
    std::function<bool(const platform::Object &)> matches;
    std::function<QString(const platform::Object &)> text;
    // The shared image of the class; null for the workbench's element image.
    const char *imageKey;
};

// Builds a row for T from a text function that takes T itself. The image key is kept as a bare
// pointer, so it must outlive the table, as a string constant does.
template<typename T>
ClassRow row(QString (*text)(const T &), const char *imageKey = nullptr)
{
    // The match is the cast pointer turned into a bool. It also accepts subclasses of T, unlike a
    // comparison of typeid.
    return { [](const platform::Object &object) { return dynamic_cast<const T *>(&object); },
        [text](const platform::Object &object) { return text(static_cast<const T &>(object)); },
        imageKey };
}

template<typename T>
QString nameOf(const T &record)
{
    return record.getName().value_or(QString());
}

// A link shows the name of the record it leads to; a missing target and a target without a name
// both give an empty text.
QString linkedName(const RecordLink &link)
{
    const auto &linked = link.getLinkedRecord();
    return linked ? linked->getName().value_or(QString()) : QString();
}

// The item is labelled by its kind, not by its values.
QString kindName(const CompositeMeasureItem &item)
{
    const auto &kind = item.getFlaggedLookup();
    return kind ? kind->getName().value_or(QString()) : QString();
}

QString pictureName(const PositionedImageItemC &item)
{
    const auto &image = item.getImage();
    return image ? image->getName().value_or(QString()) : QString();
}

// A summary entry shows the profile it lists, a notes entry its text.
QString linkedProfileName(const ItemListEntryA &entry)
{
    const auto &linked = entry.getLinkedRecord();
    return linked ? linked->getName().value_or(QString()) : QString();
}

QString entryText(const ItemListEntryB &entry)
{
    return entry.getText().value_or(QString());
}

QString valueText(const DatedMeasureRecord &record)
{
    const auto value = record.getValue();
    // The blank is added in both cases: a value of 5 gives "5 ", and no value gives a single
    // blank.
    return (value ? QString::number(*value) : QString()) + QLatin1Char(' ');
}

using Table = SharedTextTable;

// Tested in this order; the first class that matches answers.
const std::vector<ClassRow> &rows()
{
    // Built on the first call and constant from then on. Since a test also accepts subclasses, a
    // row for a derived class has to stand before the row of its base class, or it would never be
    // reached. The explicit class in row<...> is what selects the matching nameOf.
    static const std::vector<ClassRow> table = {
        row<CompositeRecord>(nameOf, Table::IMAGE_NODE_A),
        row<DetailProfileRecord>(nameOf, Table::IMAGE_NODE_B),
        row<TextDetailsRecord>(nameOf, Table::IMAGE_NODE_C),
        row<TextProfileRecord>(nameOf, Table::IMAGE_NODE_D),
        row<ItemListA>(nameOf, Table::IMAGE_NODE_E),
        row<ItemListB>(nameOf, Table::IMAGE_NODE_F),
        row<ImageRecord>(nameOf, Table::IMAGE_PICTURE),
        row<LookupItem>(nameOf, Table::IMAGE_NOTE),
        row<RecordLink>(linkedName, Table::IMAGE_LINK),
        row<DatedMeasureRecord>(valueText, Table::IMAGE_NODE_MEASURE),
        row<LookupGroup>(nameOf),
        row<LookupGroupMember>(nameOf),
        row<FlaggedLookupA>(nameOf),
        row<FlaggedLookupB>(nameOf),
        row<FlaggedLookupC>(nameOf),
        row<FlaggedLookupD>(nameOf),
        row<FlaggedLookupE>(nameOf),
        row<FlaggedLookupF>(nameOf),
        row<FlaggedLookupG>(nameOf),
        row<CodedFlaggedLookup>(nameOf),
        row<SimpleLookupA>(nameOf),
        row<SimpleLookupB>(nameOf),
        row<NamedCodeRecord>(nameOf),
        row<NamedGroupRecord>(nameOf),
        row<NamedLookupRecord>(nameOf),
        row<PositionedLinkRecord>(nameOf),
        row<CompositeLinkItem>(nameOf),
        row<CompositeMeasureItem>(kindName, Table::IMAGE_NODE_MEASURE),
        row<PositionedImageItemC>(pictureName, Table::IMAGE_PICTURE),
        row<ItemListEntryA>(linkedProfileName, Table::IMAGE_NODE_D),
        row<ItemListEntryB>(entryText, Table::IMAGE_NOTE),
    };
    return table;
}

// The returned pointer refers into the static table and so stays valid; null means a null element
// or a class without a row.
const ClassRow *rowOf(const platform::ObjectPtr &element)
{
    if (!element)
        return nullptr;
    for (const ClassRow &candidate : rows())
        if (candidate.matches(*element))
            return &candidate;
    return nullptr;
}

} // namespace

QString ModelLabelProvider::getText(const platform::ObjectPtr &element) const
{
    const ClassRow *found = rowOf(element);
    // A found row implies a non-null element, so dereferencing is allowed here; null elements and
    // unlisted classes go to the base class.
    return found ? found->text(*element) : LabelProvider::getText(element);
}

QIcon ModelLabelProvider::getImage(const platform::ObjectPtr &element) const
{
    const ClassRow *found = rowOf(element);
    // Two cases fall through to the element image: no row at all, and a row without an image key,
    // as for LookupGroup.
    if (found && found->imageKey)
        return QIcon(SharedTextTable::getImage(QLatin1String(found->imageKey)));
    return platform::SharedImages::getImage(QLatin1String(platform::SharedImages::IMG_OBJ_ELEMENT));
}

int ModelLabelProvider::knownClassCount()
{
    // Counts rows, so the number follows the table when classes are added or removed.
    return static_cast<int>(rows().size());
}

} // namespace quillmere
