#pragma once

#include "platform/ui/forms/Section.h"

#include <QObject>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <array>
#include <functional>
#include <memory>


namespace quillmere {

class AppFormPageBase;
class ImageRecord;

namespace platform {
class ManagedForm;
class Section;
} // namespace platform

// The picture section of the record pages: the record's picture, scaled so
// that its longer side has the activator's picture width, or the placeholder
// at the picture width and height, with a load, a clear and a view button.
//
// It works on the record through the picture getter and setter that the page
// gives, and reports every change through `changed` (the page then updates the
// editor's dirty state). A picture is read through the dialog service's file
// chooser, bounded in size and decoded with an allocation limit; a file that
// cannot be read or decoded is reported and leaves the record as it was. A
// loaded picture keeps the whole file and a JPEG of the scaled image, and is
// named after the file without its extension. Clear and view are enabled
// exactly while the record has a picture; view opens the picture viewer on a
// copy, so the record is never changed by it.
class PictureSection : public QObject
{
    Q_OBJECT

public:
    using Getter = std::function<std::shared_ptr<ImageRecord>()>;
    using Setter = std::function<void(std::shared_ptr<ImageRecord>)>;

    enum Button { LOAD = 0, CLEAR = 1, VIEW = 2 };

    // Builds the section in the managed form's body with the page's section style.
    PictureSection(AppFormPageBase &page, platform::ManagedForm *managedForm, Getter picture,
        Setter setPicture, std::function<void()> changed);

    platform::Section *getSection() const { return m_section; }
    QLabel *getLabel() const { return m_label; }
    QPushButton *getButton(Button button) const { return m_buttons[button]; }
    int getPictureWidth() const { return m_width; }
    int getPictureHeight() const { return m_height; }

    // Shows the record's picture (or the placeholder) and updates the buttons.
    void refresh();
    // Loads the file into the record; false, after telling the user why, when
    // it cannot be read or decoded.
    bool loadFile(const QString &path);
    // Asks for a file and loads it.
    void choose();
    void clear();
    void view();

private:
    void updateButtons();

    Getter m_picture;
    Setter m_setPicture;
    std::function<void()> m_changed;
    int m_width;
    int m_height;
    QPointer<platform::Section> m_section;
    QPointer<QLabel> m_label;
    std::array<QPointer<QPushButton>, 3> m_buttons;
};

} // namespace quillmere
