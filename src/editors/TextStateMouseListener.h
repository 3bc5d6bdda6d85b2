#pragma once

#include "editors/TextStateListener.h"

namespace quillmere {

// After a mouse button is released over a text field: whether it has selected text and whether it
// holds text.
class TextStateMouseListener : public TextStateListener
{
    Q_OBJECT

public:
    TextStateMouseListener(platform::PartSite *site, QObject *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace quillmere
