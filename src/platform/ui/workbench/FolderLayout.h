#pragma once

#include <QString>
#include <QStringList>

namespace quillmere::platform {

// A folder of views in a page layout: the views it shows and the ids of views
// that, when shown later, go into it (placeholders).
class FolderLayout
{
public:
    void addView(const QString &viewId) { m_views.append(viewId); }
    void addPlaceholder(const QString &viewId) { m_placeholders.append(viewId); }

    const QStringList &getViews() const { return m_views; }
    const QStringList &getPlaceholders() const { return m_placeholders; }

private:
    QStringList m_views;
    QStringList m_placeholders;
};

} // namespace quillmere::platform
