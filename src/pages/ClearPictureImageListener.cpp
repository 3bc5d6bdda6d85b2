/*
 * Clears the image before the page redraws and recomputes its state, and does nothing when there
 * is no page or no picture entry.
 */
#include "pages/ClearPictureImageListener.h"

#include "model/NamedLookupRecord.h"
#include "pages/PictureDetailsPage.h"

#include <QPushButton>

namespace quillmere {

void ClearPictureImageListener::operator()() const
{
    if (!m_page || !m_page->getPicture())
        return;
    m_page->getPicture()->setImage(nullptr);
    m_page->update();
    if (QPushButton *choose = m_page->getButton(PictureDetailsPage::CHOOSE))
        choose->setFocus();
    m_page->updateButtons();
    m_page->updateDirty();
}

} // namespace quillmere
