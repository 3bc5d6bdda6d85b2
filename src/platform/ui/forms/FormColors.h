#pragma once

#include <QColor>
#include <QString>

#include <map>

namespace quillmere::platform {

// The named colours of a form toolkit: pages register a colour under a key
// and look it up by that key.
class FormColors
{
public:
    QColor createColor(const QString &key, int red, int green, int blue)
    {
        const QColor color(red, green, blue);
        m_colors[key] = color;
        return color;
    }
    // An invalid colour when none is registered under the key.
    QColor getColor(const QString &key) const
    {
        const auto found = m_colors.find(key);
        return found == m_colors.end() ? QColor() : found->second;
    }

private:
    std::map<QString, QColor> m_colors;
};

} // namespace quillmere::platform
