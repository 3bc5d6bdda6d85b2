#pragma once

#include "editors/TextStateListener.h"

namespace quillmere {

// A text field that gains the focus says whether it holds text; one that loses it clears both
// selection and text present. A menu opened over the field does not take it
// away: cut and copy stay enabled in that menu.
class TextStateFocusListener : public TextStateListener
{
    Q_OBJECT

public:
    TextStateFocusListener(platform::PartSite *site, QObject *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace quillmere
