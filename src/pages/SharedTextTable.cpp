/*
 * Serves icons by key from one registry shared by the whole program. The first call of any of the
 * four public methods goes through registry(), which builds the registry and puts in one entry for
 * each row of the imageFiles table; later calls reach the same object. A new icon therefore needs
 * both a key in the class and a row in that table.
 */
#include "pages/SharedTextTable.h"

#include <iterator>
#include <utility>

namespace quillmere {

namespace {

// Each key and the file of the icon resources that holds its image.
const std::pair<const char *, const char *> imageFiles[] = {
    { SharedTextTable::IMAGE_PLACEHOLDER, "placeholder.png" },
    { SharedTextTable::IMAGE_WIZARD_BANNER, "wizard-banner.png" },
    { SharedTextTable::IMAGE_NEW_WIZARD, "new-wizard.png" },
    { SharedTextTable::IMAGE_RATINGS[0], "rating-0.png" },
    { SharedTextTable::IMAGE_RATINGS[1], "rating-1.png" },
    { SharedTextTable::IMAGE_RATINGS[2], "rating-2.png" },
    { SharedTextTable::IMAGE_RATINGS[3], "rating-3.png" },
    { SharedTextTable::IMAGE_RATINGS[4], "rating-4.png" },
    { SharedTextTable::IMAGE_RATINGS[5], "rating-5.png" },
    { SharedTextTable::IMAGE_PREVIOUS, "previous.png" },
    { SharedTextTable::IMAGE_NEXT, "next.png" },
    { SharedTextTable::IMAGE_CLOSE, "close.png" },
    { SharedTextTable::IMAGE_VIEW_TREE, "view-tree.png" },
    { SharedTextTable::IMAGE_VIEW_LIST, "view-list.png" },
    { SharedTextTable::IMAGE_VIEW_DETAILS, "view-details.png" },
    { SharedTextTable::IMAGE_EDITOR_ENTRY, "editor-entry.png" },
    { SharedTextTable::IMAGE_EDITOR_RECORD, "editor-record.png" },
    { SharedTextTable::IMAGE_NODE_ENTRY, "node-entry.png" },
    { SharedTextTable::IMAGE_NODE_A, "node-a.png" },
    { SharedTextTable::IMAGE_NODE_B, "node-b.png" },
    { SharedTextTable::IMAGE_NODE_C, "node-c.png" },
    { SharedTextTable::IMAGE_NODE_D, "node-d.png" },
    { SharedTextTable::IMAGE_NODE_E, "node-e.png" },
    { SharedTextTable::IMAGE_NODE_F, "node-f.png" },
    { SharedTextTable::IMAGE_NODE_LOOKUP, "node-lookup.png" },
    { SharedTextTable::IMAGE_NODE_MEASURE, "node-measure.png" },
    { SharedTextTable::IMAGE_NODE_DATE, "node-date.png" },
    { SharedTextTable::IMAGE_NODE_GROUP, "node-group.png" },
    { SharedTextTable::IMAGE_NODE_LOOKUP_GROUP, "node-lookup-group.png" },
    { SharedTextTable::IMAGE_NODE_LOOKUP_MEMBER, "node-lookup-member.png" },
    { SharedTextTable::IMAGE_NODE_NAMED_GROUP, "node-named-group.png" },
    { SharedTextTable::IMAGE_NODE_NAMED_LOOKUP, "node-named-lookup.png" },
    { SharedTextTable::IMAGE_CATEGORIES[0], "category-0.png" },
    { SharedTextTable::IMAGE_CATEGORIES[1], "category-1.png" },
    { SharedTextTable::IMAGE_CATEGORIES[2], "category-2.png" },
    { SharedTextTable::IMAGE_CATEGORIES[3], "category-3.png" },
    { SharedTextTable::IMAGE_PICTURE, "picture.png" },
    { SharedTextTable::IMAGE_NOTE, "note.png" },
    { SharedTextTable::IMAGE_LINK, "link.png" },
};

// Holds the two statics inside the function so that they are made on first call, not at program
// start.
ImageRegistry &registry()
{
    static ImageRegistry shared;
    // A static initializer runs once per process, which makes this a one-time fill without a
    // separate flag to test. It must stay below the registry it fills. It does not run again after
    // disposeImages().
    static const bool filled = [] {
        for (const auto &[key, file] : imageFiles) {
            const QString path = QStringLiteral(":/icons/") + QLatin1String(file);
            // The entry is a function that loads the image when called, so putting it in reads no
            // file. The path is captured by value because the local ends with this turn of the
            // loop.
            shared.put(QLatin1String(key), [path]() { return QImage(path); });
        }
        return true;
    }();
    Q_UNUSED(filled);
    return shared;
}

} // namespace

QPixmap SharedTextTable::getImage(const QString &key)
{
    return registry().get(key);
}

ImageRegistry &SharedTextTable::getRegistry()
{
    return registry();
}

ImageDescriptor SharedTextTable::getDescriptor(const QString &key)
{
    return registry().getDescriptor(key);
}

// When nothing has asked for an image before, this call itself creates and fills the registry,
// then disposes it.
void SharedTextTable::disposeImages()
{
    registry().dispose();
}

} // namespace quillmere
