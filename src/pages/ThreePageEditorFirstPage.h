#pragma once

#include "editors/AppFormPageBase.h"
#include "platform/base/EventAdmin.h"
#include "platform/base/Object.h"

#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSize>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>


namespace quillmere {

class DetailProfileRecord;
class ProfileItemRow;
class RecordWorkingCopy;
class TextStateFocusListener;
class TextStateKeyListener;
class TextStateMouseListener;

namespace platform {
class ComboViewer;
class TableViewer;
} // namespace platform

// The first page of the detail profile editor, in four sections: the profile's
// name, three references (each with the button that edits its value list),
// five texts, three flags and its note; six choices; its picture with the
// buttons that choose, show and clear it; and a summary of its items with links
// to the items and pictures pages. Every edit goes into the working copy at once
// (texts trimmed, blank ones absent) and the editor's dirty state follows; the
// page itself is never dirty. The second reference applies only while the
// first one has id SECOND_REFERENCE_ID. The reference lists and the item table
// follow the registry and the items page while the page lives, keeping what was
// selected.
class ThreePageEditorFirstPage : public AppFormPageBase
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.pages.ThreePageEditorFirstPage";
    static constexpr int NAME_LIMIT = 70;
    static constexpr int NOTE_LIMIT = 10000;
    static constexpr int32_t SECOND_REFERENCE_ID = 10;
    static constexpr int TEXT_COUNT = 5;
    static constexpr int CHOICE_COUNT = 6;
    // The text fields from top to bottom.
    enum TextField { Description, Code, Origin, Remark, Source };

    ThreePageEditorFirstPage(platform::FormEditor *editor, RecordWorkingCopy *context,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);
    ~ThreePageEditorFirstPage() override;

    bool isDirty() const override { return false; }

    RecordWorkingCopy *getContext() const { return m_context; }
    DetailProfileRecord &working() const;
    // The picture's target edge, from the activator.
    QSize getImageSize() const { return m_imageSize; }

    // Shows the labels of the item rows again, without sorting them anew.
    void refreshRows();
    // Builds the item rows again from the working copy's items.
    void rebuildRows();
    // Shows the working copy's picture, or an empty frame without one.
    void showImage();

    // The controls, present once the page was shown.
    QLineEdit *getNameText() const { return m_nameText; }
    QLineEdit *getTextField(TextField field) const { return m_texts[field]; }
    platform::ComboViewer *getFirstViewer() const { return m_referenceViewers[0]; }
    platform::ComboViewer *getSecondViewer() const { return m_referenceViewers[1]; }
    platform::ComboViewer *getThirdViewer() const { return m_referenceViewers[2]; }
    QCheckBox *getFlag(int index) const { return m_flags[static_cast<std::size_t>(index)]; }
    QPlainTextEdit *getNoteText() const { return m_noteText; }
    QComboBox *getChoice(int index) const { return m_choices[static_cast<std::size_t>(index)]; }
    QLabel *getChoiceValue(int index) const
    {
        return m_choiceValues[static_cast<std::size_t>(index)];
    }
    QLabel *getImageLabel() const { return m_imageLabel; }
    // 0 choose, 1 show, 2 clear.
    QPushButton *getImageButton(int index) const
    {
        return m_imageButtons[static_cast<std::size_t>(index)];
    }
    platform::TableViewer *getViewer() const { return m_viewer; }
    const std::vector<std::shared_ptr<ProfileItemRow>> &getRows() const { return m_rows; }

    // The six choice texts, by index.
    static QStringList choiceTexts();

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;

private:
    void createDetailsSection(platform::ManagedForm *managedForm);
    void createChoicesSection(platform::ManagedForm *managedForm);
    void createImageSection(platform::ManagedForm *managedForm);
    void createItemsSection(platform::ManagedForm *managedForm);
    platform::ComboViewer *addReference(QWidget *client, const QString &label,
        const QString &objectName, std::type_index listClass);
    void attachTextListeners(QWidget *field);
    void firstReferenceChosen();
    void updateDirty();
    void refreshReferences(int index);
    platform::ObjectPtr referenceInput(int index) const;
    void updateImageButtons();

    RecordWorkingCopy *m_context;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    std::vector<platform::EventSubscription> m_subscriptions;
    QSize m_imageSize;
    bool m_updating = false;

    QPointer<QLineEdit> m_nameText;
    std::array<QPointer<QLineEdit>, TEXT_COUNT> m_texts;
    std::array<platform::ComboViewer *, 3> m_referenceViewers {};
    std::array<QPointer<QCheckBox>, 3> m_flags;
    QPointer<QPlainTextEdit> m_noteText;
    std::array<QPointer<QComboBox>, CHOICE_COUNT> m_choices;
    std::array<QPointer<QLabel>, CHOICE_COUNT> m_choiceValues;
    QPointer<QLabel> m_imageLabel;
    std::array<QPointer<QPushButton>, 3> m_imageButtons;
    platform::TableViewer *m_viewer = nullptr;
    std::vector<std::shared_ptr<ProfileItemRow>> m_rows;
};

// The first image button: asks for a picture file, scales it to the page's
// image size and stores the file and the scaled JPEG in the working copy's
// picture (a new one when it has none), named after the file. A file that
// cannot be read or decoded is reported and changes nothing.
class OpenImageListener
{
public:
    explicit OpenImageListener(ThreePageEditorFirstPage *page)
        : m_page(page)
    { }

    void operator()() const;
    // Loads the file into the working copy; false (after saying so) when it cannot.
    bool load(const QString &path) const;

    // The scaled size for a target edge T: a landscape picture T wide and
    // T / W × H high, any other T high and T / H × W wide, fractions cut,
    // never below one pixel.
    static QSize scaledSize(const QSize &size, int target);

private:
    QPointer<ThreePageEditorFirstPage> m_page;
};

// The second image button: shows the working copy's picture in the picture
// viewer, on a copy that holds only what the viewer needs.
class ShowPictureListener
{
public:
    explicit ShowPictureListener(ThreePageEditorFirstPage *page)
        : m_page(page)
    { }

    void operator()() const;

private:
    QPointer<ThreePageEditorFirstPage> m_page;
};

// The third image button: removes the working copy's picture.
class RemoveImageListener
{
public:
    explicit RemoveImageListener(ThreePageEditorFirstPage *page)
        : m_page(page)
    { }

    void operator()() const;

private:
    QPointer<ThreePageEditorFirstPage> m_page;
};

} // namespace quillmere
