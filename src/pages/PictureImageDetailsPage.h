#pragma once

#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "platform/ui/forms/IDetailsPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <memory>


namespace quillmere {

namespace platform {
class Section;
} // namespace platform

class ImageRecord;
class PositionedImageItemC;

// The details of a picture of a group in the record tree editor: the picture
// fitted into a square of the picture width, View, its name and its
// description. A blank name keeps the name the picture has, and the field
// shows it again when it is left; a blank description removes it. Each edit
// goes into the picture, which is part of the working copy, and runs the
// editor's dirty test.
class PictureImageDetailsPage : public QObject, public platform::IDetailsPage
{
    Q_OBJECT

public:
    static constexpr int NAME_LIMIT = 80;

    PictureImageDetailsPage(std::function<void()> updateDirty, TextStateKeyListener *keyListener,
        TextStateMouseListener *mouseListener, TextStateFocusListener *focusListener);
    ~PictureImageDetailsPage() override;

    void initialize(platform::ManagedForm *form) override { m_managedForm = form; }
    void createContents(QWidget *parent) override;
    void selectionChanged(platform::IFormPart *part, const platform::SelectionPtr &selection) override;
    void refresh() override { update(); }
    void setFocus() override;
    void commit(bool) override { }
    bool isDirty() const override { return false; }
    bool isStale() const override { return false; }
    bool setFormInput(const platform::ObjectPtr &) override { return false; }
    void dispose() override { }

    void update();
    void viewPicture() const;

    std::shared_ptr<ImageRecord> getImage() const;
    QLabel *getPreviewLabel() const { return m_previewLabel; }
    QPushButton *getViewButton() const { return m_viewButton; }
    QLineEdit *getNameText() const { return m_nameText; }
    QPlainTextEdit *getDescriptionText() const { return m_descriptionText; }

private:
    void listenTo(QWidget *field);

    std::function<void()> m_updateDirty;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    platform::ManagedForm *m_managedForm = nullptr;
    std::shared_ptr<PositionedImageItemC> m_item;
    int m_previewSize;
    bool m_updating = false;
    QPixmap m_placeholder;
    QPointer<platform::Section> m_section;
    QPointer<QLabel> m_previewLabel;
    QPointer<QPushButton> m_viewButton;
    QPointer<QLineEdit> m_nameText;
    QPointer<QPlainTextEdit> m_descriptionText;
};

} // namespace quillmere
