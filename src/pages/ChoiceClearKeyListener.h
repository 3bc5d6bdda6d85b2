#pragma once

#include <QObject>
#include <QPointer>

namespace quillmere {

namespace platform {
class StructuredViewer;
}

// Lets Delete on a choice field clear the viewer's choice, so that the value
// it stands for becomes absent (the viewer tells its selection listeners).
// Installed as an event filter on the viewer's control; a child of it.
class ChoiceClearKeyListener final : public QObject
{
public:
    explicit ChoiceClearKeyListener(platform::StructuredViewer *viewer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<platform::StructuredViewer> m_viewer;
};

} // namespace quillmere
