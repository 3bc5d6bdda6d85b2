#pragma once

#include "model/CompositeRecord.h"
#include "model/PositionedImageItemC.h"
#include "pages/PictureListPage.h"

namespace quillmere {

// The pictures page of the record tree editor: the composite record's ordered
// pictures with a preview, name and description of the selected one. After
// the editor saved, the page reads the list again and announces it.
class RecordPicturesPage : public PictureListPage<CompositeRecord, PositionedImageItemC>
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.pages.RecordPicturesPage";

    // record: the editor's working copy; updateDirty runs its dirty test.
    RecordPicturesPage(platform::FormEditor *editor, std::shared_ptr<CompositeRecord> record,
        std::function<void()> updateDirty, TextStateKeyListener *keyListener,
        TextStateMouseListener *mouseListener, TextStateFocusListener *focusListener);
};

} // namespace quillmere
