#pragma once

#include "model/IEntity.h"
#include "platform/ui/forms/Section.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QWidget;

namespace quillmere {

namespace platform {
class FormToolkit;
class ManagedForm;
} // namespace platform

class PositionedImageItemA;

// The section that shows the pictures of one record one at a time, with
// buttons to add a picture file, remove the shown picture, move it left or
// right in the order, step to the next or previous one and view them all.
// Positions count from 1 and stay 1..n. The section reaches the record
// through a binding, so that any page whose record keeps positioned pictures
// can use it; every change is reported through the binding's `changed`.
class ImageSection : public QObject
{
    Q_OBJECT

public:
    enum Button { ADD, REMOVE, MOVE_LEFT, MOVE_RIGHT, NEXT, PREVIOUS, VIEW, BUTTON_COUNT };

    struct Binding
    {
        // The record's pictures (may be absent); null while no record is shown.
        std::function<RecordList<PositionedImageItemA>()> images;
        std::function<void(RecordList<PositionedImageItemA>)> setImages;
        // The id a new picture link takes as its owner.
        std::function<std::optional<int32_t>()> ownerId;
        // Tells the owning page and part that the record changed.
        std::function<void()> changed;
    };

    // Makes the section in the parent (a TableWrapLayout column) with the
    // toolkit of the managed form; pictures are shown in width x height.
    ImageSection(platform::ManagedForm *managedForm, QWidget *parent, int imageWidth,
        int imageHeight, QObject *owner = nullptr);
    ~ImageSection() override;

    void setBinding(Binding binding) { m_binding = std::move(binding); }

    // Starts again on the record's first picture (none when it has none).
    void reset();
    // Shows the picture at imageIndex (the placeholder for 0), then the buttons.
    void updateImage();
    void updateImageButtons();

    void addImage();
    void removeImage();
    void moveImageLeft();
    void moveImageRight();
    void nextImage();
    void previousImage();
    void viewImages();

    platform::Section *getSection() const { return m_section; }
    QLabel *getImageLabel() const { return m_imageLabel; }
    QPushButton *getButton(Button button) const { return m_buttons[button]; }
    int getImageIndex() const { return m_imageIndex; }
    int getImageCount() const { return m_imageCount; }
    // The size of what the label shows.
    QSize getShownSize() const;

private:
    RecordList<PositionedImageItemA> images() const;
    std::shared_ptr<PositionedImageItemA> linkAt(int position) const;
    void swapWith(int otherPosition);
    void changed();
    void relayout();

    platform::ManagedForm *m_managedForm;
    QPointer<platform::Section> m_section;
    QPointer<QLabel> m_imageLabel;
    std::array<QPointer<QPushButton>, BUTTON_COUNT> m_buttons;
    QPixmap m_placeholderImage;
    QPixmap m_shownImage;
    Binding m_binding;
    int m_imageWidth;
    int m_imageHeight;
    int m_imageIndex = 0;
    int m_imageCount = 0;
};

} // namespace quillmere
