#include "platform/ui/workbench/EditorArea.h"

#include "platform/ui/workbench/PageLayout.h"

#include <QSignalBlocker>

namespace quillmere::platform {

EditorArea::EditorArea(QWidget *parent)
    : QTabWidget(parent)
{
    setObjectName(QString::fromLatin1(PageLayout::ID_EDITOR_AREA));
    setTabsClosable(true);
    setMovable(true);
    setDocumentMode(true);
    connect(this, &QTabWidget::tabCloseRequested, this, [this](int index) {
        if (QWidget *container = widget(index))
            emit closeRequested(container);
    });
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (QWidget *container = widget(index))
            emit editorChosen(container);
    });
}

void EditorArea::addEditor(QWidget *container, const QString &name)
{
    // Adding the first tab makes it current; the page activates the editor itself.
    const QSignalBlocker blocker(this);
    addTab(container, name);
}

void EditorArea::removeEditor(QWidget *container)
{
    const QSignalBlocker blocker(this);
    const int index = indexOf(container);
    if (index >= 0)
        removeTab(index);
}

void EditorArea::showTitle(
    QWidget *container, const QString &name, const QString &toolTip, bool dirty)
{
    const int index = indexOf(container);
    if (index < 0)
        return;
    setTabText(index, dirty ? QStringLiteral("*") + name : name);
    setTabToolTip(index, toolTip);
}

void EditorArea::setCurrentEditor(QWidget *container)
{
    const QSignalBlocker blocker(this);
    setCurrentWidget(container);
}

} // namespace quillmere::platform
