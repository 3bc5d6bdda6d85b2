#pragma once

#include <QTabWidget>

namespace quillmere::platform {

// The tabbed area in the middle of the window, one tab per editor container.
// A tab shows the editor's name, marked with a star while the editor is dirty.
// The page owns the editors; the area only reports what the user did.
class EditorArea : public QTabWidget
{
    Q_OBJECT

public:
    explicit EditorArea(QWidget *parent);

    void addEditor(QWidget *container, const QString &name);
    void removeEditor(QWidget *container);
    void showTitle(QWidget *container, const QString &name, const QString &toolTip, bool dirty);
    // Brings the tab forward without reporting it as the user's choice.
    void setCurrentEditor(QWidget *container);

signals:
    void closeRequested(QWidget *container);
    void editorChosen(QWidget *container);
};

} // namespace quillmere::platform
