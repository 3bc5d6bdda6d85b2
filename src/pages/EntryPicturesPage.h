#pragma once

#include "editors/AppFormPageBase.h"
#include "platform/ui/forms/Section.h"

#include <QImage>
#include <QPointer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSize>

#include <array>
#include <functional>
#include <memory>


namespace quillmere {

class CaptionedImageRecord;
class DetailProfileRecord;
class ImageRecord;
class RecordWorkingCopy;
class TextStateFocusListener;
class TextStateKeyListener;
class TextStateMouseListener;

namespace platform {
class TableViewer;
} // namespace platform

// The pictures page of the detail profile editor: the profile's captioned
// pictures in the order of their positions (1, 2, ...), with buttons to add
// one, remove one after asking (the others close up), and move one up or
// down; and a preview of the selected picture with buttons to choose its
// image from a file, clear it and view the pictures from it on, and its
// description (the caption). The list is absent while it has no pictures.
class EntryPicturesPage : public AppFormPageBase
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.pages.EntryPicturesPage";
    static constexpr int DESCRIPTION_LIMIT = 10000;

    // Makes a new picture for the record (the file's bytes, the scaled copy,
    // a name and, as its lookup item, a note for the caption), or nothing
    // when the user gave up.
    using PictureSource = std::function<std::shared_ptr<ImageRecord>(QWidget *shell)>;

    EntryPicturesPage(platform::FormEditor *editor, RecordWorkingCopy *context,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);
    ~EntryPicturesPage() override;

    void setFocus() override;

    // Replaces how new pictures are made (null: the program's own way).
    static void setPictureSource(PictureSource source);

    RecordWorkingCopy *getContext() const { return m_context; }
    DetailProfileRecord &working() const;
    QSize getPreviewSize() const { return m_previewSize; }

    // The preview size of a picture of `size` at preview edge P: upright or
    // square W × P / H (cut) by P, else P by P / W × H (rounded).
    static QSize previewSizeFor(const QSize &size, int previewEdge);

    const std::shared_ptr<CaptionedImageRecord> &getSelectedPicture() const
    {
        return m_selectedPicture;
    }
    platform::TableViewer *getViewer() const { return m_viewer; }
    platform::Section *getPreviewSection() const { return m_previewSection; }
    QLabel *getPreviewLabel() const { return m_previewLabel; }
    QPlainTextEdit *getDescriptionText() const { return m_descriptionText; }
    // Whether the preview shows the placeholder.
    bool showsPlaceholder() const { return m_showsPlaceholder; }
    // 0 add, 1 remove, 2 up, 3 down.
    QPushButton *getTableButton(int index) const
    {
        return m_tableButtons[static_cast<std::size_t>(index)];
    }
    // 0 choose, 1 clear, 2 view.
    QPushButton *getPreviewButton(int index) const
    {
        return m_previewButtons[static_cast<std::size_t>(index)];
    }

    // Selects the row (by displayed index) and shows its picture.
    void selectRow(int index);
    bool addPicture();
    bool removePicture();
    bool moveUp();
    bool moveDown();
    // Takes the file as the selected picture's image; false (after saying so)
    // when it cannot.
    bool loadImage(const QString &path);
    void clearImage();
    void viewPictures();

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;

private:
    void createPicturesSection(platform::ManagedForm *managedForm);
    void createPreviewSection(platform::ManagedForm *managedForm);
    void showSelected();
    void showPreview();
    void updateButtons();
    void descriptionEdited();
    // Exchanges the selected picture's position with the one `by` places away.
    bool move(int by);
    void changed();
    std::vector<std::shared_ptr<CaptionedImageRecord>> inOrder() const;

    RecordWorkingCopy *m_context;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    QSize m_previewSize;
    std::shared_ptr<CaptionedImageRecord> m_selectedPicture;
    bool m_updating = false;
    bool m_showsPlaceholder = true;

    QPointer<platform::Section> m_picturesSection;
    QPointer<platform::Section> m_previewSection;
    platform::TableViewer *m_viewer = nullptr;
    std::array<QPointer<QPushButton>, 4> m_tableButtons;
    QPointer<QLabel> m_previewLabel;
    std::array<QPointer<QPushButton>, 3> m_previewButtons;
    QPointer<QPlainTextEdit> m_descriptionText;
};

} // namespace quillmere
