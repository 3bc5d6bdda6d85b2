#pragma once

#include <QObject>

class QComboBox;

namespace quillmere {

// Lets the Delete key empty a combo box: nothing is selected afterwards and an
// editable combo's text is cleared too. The combo's signals are blocked while
// it is cleared, so the records behind the form are not written; the form
// reads the empty combo when it next saves. One instance, kept by the
// activator, serves every combo it is attached to; it keeps no state.
class ComboClearKeyListener : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void attach(QComboBox *combo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace quillmere
