#pragma once

namespace quillmere {

class PictureDetailsPage;

// The Clear button of a picture entry's details: the entry loses its picture
// (the save deletes the stored one), the placeholder is shown, Choose takes
// the focus, and the buttons and the editor's dirty state follow.
class ClearPictureImageListener
{
public:
    explicit ClearPictureImageListener(PictureDetailsPage *page)
        : m_page(page)
    { }

    void operator()() const;

private:
    PictureDetailsPage *m_page;
};

} // namespace quillmere
