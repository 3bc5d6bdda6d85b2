#pragma once

#include "pages/PictureDetailsPageBase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>

#include <functional>
#include <memory>


namespace quillmere {

class ImageRecord;
class PositionedImageItemC;

// The details of a picture of a group in the record tree editor: the picture
// fitted into a square of the picture width, View, its name and its
// description. A blank name keeps the name the picture has, and the field
// shows it again when it is left; a blank description removes it. Each edit
// goes into the picture, which is part of the working copy, and runs the
// editor's dirty test.
class PictureImageDetailsPage : public PictureDetailsPageBase
{
    Q_OBJECT

public:
    static constexpr int NAME_LIMIT = 80;

    PictureImageDetailsPage(std::function<void()> updateDirty, TextStateKeyListener *keyListener,
        TextStateMouseListener *mouseListener, TextStateFocusListener *focusListener);
    ~PictureImageDetailsPage() override;

    void createContents(QWidget *parent) override;
    void selectionChanged(platform::IFormPart *part, const platform::SelectionPtr &selection) override;
    void setFocus() override;

    void update() override;
    void viewPicture() const;

    std::shared_ptr<ImageRecord> getImage() const;
    QLabel *getPreviewLabel() const { return m_previewLabel; }
    QPushButton *getViewButton() const { return m_viewButton; }
    QLineEdit *getNameText() const { return m_nameText; }
    QPlainTextEdit *getDescriptionText() const { return m_descriptionText; }

private:
    std::shared_ptr<PositionedImageItemC> m_item;
    int m_previewSize;
    QPointer<QLabel> m_previewLabel;
    QPointer<QPushButton> m_viewButton;
    QPointer<QLineEdit> m_nameText;
    QPointer<QPlainTextEdit> m_descriptionText;
};

} // namespace quillmere
