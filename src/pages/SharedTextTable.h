#pragma once

#include "pages/ImageRegistry.h"

#include <QPixmap>
#include <QString>

namespace quillmere {

// The texts and images that pages, dialogs, views and label providers share.
// The images live in one registry, made on first use and released by
// disposeImages() when the program stops. Used on the UI thread only.
class SharedTextTable
{
public:
    SharedTextTable() = delete;

    // Shown where a record has no picture yet.
    static constexpr const char *IMAGE_PLACEHOLDER = "placeholder";
    // The banner of the creation wizards' pages.
    static constexpr const char *IMAGE_WIZARD_BANNER = "wizardBanner";

    static QPixmap getImage(const QString &key);
    static ImageRegistry &getRegistry();
    static ImageDescriptor getDescriptor(const QString &key);
    static void disposeImages();
};

} // namespace quillmere
