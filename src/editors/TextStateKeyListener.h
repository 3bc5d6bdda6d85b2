#pragma once

#include "editors/TextStateListener.h"

namespace quillmere {

// After a key is released in a text field: whether it has selected text and whether it holds text.
class TextStateKeyListener : public TextStateListener
{
    Q_OBJECT

public:
    TextStateKeyListener(platform::PartSite *site, QObject *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace quillmere
