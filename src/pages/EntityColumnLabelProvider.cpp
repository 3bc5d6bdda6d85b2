/*
 * Gives a table cell its text by calling the stored function, or empty text without element or
 * function.
 */
#include "pages/EntityColumnLabelProvider.h"

namespace quillmere {

EntityColumnLabelProvider::EntityColumnLabelProvider(TextFunction text)
    : m_text(std::move(text))
{ }

QString EntityColumnLabelProvider::getText(const platform::ObjectPtr &element) const
{
    return element && m_text ? m_text(element) : QString();
}

} // namespace quillmere
