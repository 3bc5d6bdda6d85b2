#pragma once

#include "pages/PictureDetailsPageBase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>


namespace quillmere {

class NamedLookupRecord;

// The details of a picture entry of a group in the record tree editor: its
// picture as a preview with Choose, Clear and View, its title, its rating of
// 0 to 5 with the rating's image, and its description. Each edit goes into
// the entry, which is part of the working copy, and runs the editor's dirty
// test. A chosen file replaces the entry's picture (the file's bytes and a
// JPEG copy whose longer side is the picture width); a file that is no
// picture is refused with a message and nothing changes.
class PictureDetailsPage : public PictureDetailsPageBase
{
    Q_OBJECT

public:
    enum Button { CHOOSE, CLEAR, VIEW };

    static constexpr int TITLE_LIMIT = 50;
    static constexpr int RATING_COUNT = 6;

    PictureDetailsPage(std::function<void()> updateDirty, TextStateKeyListener *keyListener,
        TextStateMouseListener *mouseListener, TextStateFocusListener *focusListener);
    ~PictureDetailsPage() override;

    void createContents(QWidget *parent) override;
    void selectionChanged(platform::IFormPart *part, const platform::SelectionPtr &selection) override;
    void setFocus() override;

    // Fills the controls from the entry on show.
    void update() override;
    void updateButtons();
    // The image key of a rating; any value outside 0 to 5 gives that of 0.
    static QString ratingImageFor(std::optional<int32_t> rating);

    // Reads the picture file into the entry; false (and a message) when it
    // cannot be used.
    bool choosePicture(const QString &path);
    void viewPicture() const;

    const std::shared_ptr<NamedLookupRecord> &getPicture() const { return m_picture; }
    QPushButton *getButton(Button button) const { return m_buttons[std::size_t(button)]; }
    QLabel *getPreviewLabel() const { return m_previewLabel; }
    QLineEdit *getTitleText() const { return m_titleText; }
    QComboBox *getRatingCombo() const { return m_ratingCombo; }
    QLabel *getRatingLabel() const { return m_ratingLabel; }
    QPlainTextEdit *getDescriptionText() const { return m_descriptionText; }

private:
    std::shared_ptr<NamedLookupRecord> m_picture;
    int m_previewWidth;
    int m_previewHeight;
    QPointer<QLabel> m_previewLabel;
    std::array<QPointer<QPushButton>, 3> m_buttons;
    QPointer<QLineEdit> m_titleText;
    QPointer<QComboBox> m_ratingCombo;
    QPointer<QLabel> m_ratingLabel;
    QPointer<QPlainTextEdit> m_descriptionText;
};

} // namespace quillmere
