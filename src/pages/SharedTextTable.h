#pragma once

#include "pages/ImageRegistry.h"

#include <QPixmap>
#include <QString>

namespace quillmere {

// The texts and images that pages, dialogs, views and label providers share.
// The images live in one registry, made from the program's icon resources on
// first use and released by disposeImages() when the program stops. Used on
// the UI thread only.
class SharedTextTable
{
public:
    SharedTextTable() = delete;

    // Shown where a record has no picture yet.
    static constexpr const char *IMAGE_PLACEHOLDER = "placeholder";
    // The banner of the creation wizards' pages.
    static constexpr const char *IMAGE_WIZARD_BANNER = "wizardBanner";
    // The creation wizards' menu entries.
    static constexpr const char *IMAGE_NEW_WIZARD = "newWizard";

    // A rating of 0 to 5 as that many stars, by rating.
    static constexpr const char *IMAGE_RATINGS[]
        = { "rating0", "rating1", "rating2", "rating3", "rating4", "rating5" };

    // The picture viewer's buttons.
    static constexpr const char *IMAGE_PREVIOUS = "previous";
    static constexpr const char *IMAGE_NEXT = "next";
    static constexpr const char *IMAGE_CLOSE = "close";

    // Views and editors.
    static constexpr const char *IMAGE_VIEW_TREE = "viewTree";
    static constexpr const char *IMAGE_VIEW_LIST = "viewList";
    static constexpr const char *IMAGE_VIEW_DETAILS = "viewDetails";
    static constexpr const char *IMAGE_EDITOR_ENTRY = "editorEntry";
    static constexpr const char *IMAGE_EDITOR_RECORD = "editorRecord";

    // Elements of the record trees, lists and tables.
    static constexpr const char *IMAGE_NODE_ENTRY = "nodeEntry";
    static constexpr const char *IMAGE_NODE_A = "nodeA";
    static constexpr const char *IMAGE_NODE_B = "nodeB";
    static constexpr const char *IMAGE_NODE_C = "nodeC";
    static constexpr const char *IMAGE_NODE_D = "nodeD";
    static constexpr const char *IMAGE_NODE_E = "nodeE";
    static constexpr const char *IMAGE_NODE_F = "nodeF";
    static constexpr const char *IMAGE_NODE_LOOKUP = "nodeLookup";
    static constexpr const char *IMAGE_NODE_MEASURE = "nodeMeasure";
    static constexpr const char *IMAGE_NODE_DATE = "nodeDate";
    // Year groups and the detail-profile groups share one image.
    static constexpr const char *IMAGE_NODE_GROUP = "nodeGroup";
    static constexpr const char *IMAGE_NODE_LOOKUP_GROUP = "nodeLookupGroup";
    static constexpr const char *IMAGE_NODE_LOOKUP_MEMBER = "nodeLookupMember";
    static constexpr const char *IMAGE_NODE_NAMED_GROUP = "nodeNamedGroup";
    static constexpr const char *IMAGE_NODE_NAMED_LOOKUP = "nodeNamedLookup";
    // The record tree's categories, by category.
    static constexpr const char *IMAGE_CATEGORIES[]
        = { "category0", "category1", "category2", "category3" };
    static constexpr const char *IMAGE_PICTURE = "picture";
    static constexpr const char *IMAGE_NOTE = "note";
    static constexpr const char *IMAGE_LINK = "link";

    static QPixmap getImage(const QString &key);
    static ImageRegistry &getRegistry();
    static ImageDescriptor getDescriptor(const QString &key);
    static void disposeImages();
};

} // namespace quillmere
