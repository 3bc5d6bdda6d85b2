/*
 * Labels an element through the stored text function, giving empty text without element or
 * function. The icon depends on the image key alone, so each element gets the same one.
 */
#include "pages/EntityLabelProvider.h"

#include "pages/SharedTextTable.h"

#include <QIcon>

namespace quillmere {

EntityLabelProvider::EntityLabelProvider(TextFunction text, QString imageKey)
    : m_text(std::move(text))
    , m_imageKey(std::move(imageKey))
{ }

QString EntityLabelProvider::getText(const platform::ObjectPtr &element) const
{
    return element && m_text ? m_text(element) : QString();
}

QIcon EntityLabelProvider::getImage(const platform::ObjectPtr &element) const
{
    (void)element;
    return QIcon(SharedTextTable::getImage(m_imageKey));
}

} // namespace quillmere
