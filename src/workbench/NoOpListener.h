#pragma once

#include <QObject>

namespace quillmere {

// A listener that does nothing: installed as an event filter it lets every
// event pass on unchanged, for a control that must have a listener slot filled.
class NoOpListener : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        (void)watched;
        (void)event;
        return false;
    }
};

} // namespace quillmere
