#pragma once

#include "model/EntryRecord.h"
#include "model/PositionedImageItemB.h"
#include "pages/PictureListPage.h"

namespace quillmere {

class RecordQueryHelper;

// The references page of the entry editor: the pictures the entry refers to,
// in order, with a preview fitted into the picture size, and the name and
// note of the selected one. A name loses its trailing blanks when the field
// is left.
class EntryEditorPageA : public PictureListPage<EntryRecord, PositionedImageItemB>
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.pages.EntryEditorPageA";
    static constexpr const char *ITEMS_KIND = "imageItems";

    EntryEditorPageA(platform::FormEditor *editor, RecordQueryHelper *queryHelper,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);

protected:
    void nameFieldCreated(QLineEdit *nameText) override;
};

} // namespace quillmere
