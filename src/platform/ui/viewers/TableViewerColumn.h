#pragma once

#include "platform/ui/viewers/ViewerColumn.h"

#include <QString>

namespace quillmere::platform {

class TableViewer;

// A column of a table viewer with its header: title, width, alignment and
// whether the user may resize or move it.
class TableViewerColumn : public ViewerColumn
{
    Q_OBJECT

public:
    explicit TableViewerColumn(TableViewer *viewer, Qt::Alignment alignment = Qt::AlignLeft);

    void setText(const QString &text);
    QString getText() const { return m_text; }
    void setWidth(int width);
    int getWidth() const;
    void setResizable(bool resizable);
    void setMoveable(bool moveable);
    Qt::Alignment getAlignment() const { return m_alignment; }

private:
    TableViewer *m_table;
    QString m_text;
    Qt::Alignment m_alignment;
};

} // namespace quillmere::platform
