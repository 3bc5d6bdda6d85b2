#pragma once

#include "wizards/RecordWizardPage.h"

#include <QByteArray>
#include <QPixmap>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quillmere {

// The page of the wizard that adds a picture entry: a picture loaded from a
// file and previewed, a name, a rating of 0 to 5 with its words beside it, and
// notes. The file's bytes are kept with a JPEG whose longer side is the
// program's picture width; an upright or square picture is shown at the
// picture height. A file that cannot be read is refused with a message and
// the picture before it stays. Clearing drops the picture and both byte
// arrays. The page is complete with a name that is not blank.
class ImageWizardPage : public RecordWizardPage
{
    Q_OBJECT

public:
    static constexpr int NAME_LIMIT = 50;
    static constexpr int NOTES_LIMIT = 255;
    static constexpr int PREVIEW_WIDTH = 450;
    static constexpr int PREVIEW_HEIGHT = 300;
    static constexpr int RATING_COUNT = 6;

    ImageWizardPage();

    void createControl(QWidget *parent) override;

    // The words of a rating; any value outside 0 to 5 gives those of 0.
    static QString valueText(int value);

    QString getNameText() const;
    QString getNotesText() const;
    // The chosen rating, or -1 when none is chosen.
    int getValue() const;
    const std::optional<QByteArray> &getFileBytes() const { return m_fileBytes; }
    const std::optional<QByteArray> &getScaledBytes() const { return m_scaledBytes; }
    // The picture as shown; null while none is loaded.
    const QPixmap &getShownImage() const { return m_shownImage; }

    // Reads the picture file; false (and a message) when it cannot be used.
    bool loadImage(const QString &path);
    void clearImage();

private:
    void chooseImage();
    void validate();
    void showPreview();

    int m_imageWidth;
    int m_imageHeight;
    QLabel *m_previewLabel = nullptr;
    std::array<QPushButton *, 2> m_buttons {};
    QLineEdit *m_nameText = nullptr;
    QComboBox *m_valueCombo = nullptr;
    QLabel *m_valueLabel = nullptr;
    QPlainTextEdit *m_notesText = nullptr;
    QPixmap m_placeholder;
    QPixmap m_shownImage;
    std::optional<QByteArray> m_fileBytes;
    std::optional<QByteArray> m_scaledBytes;
};

} // namespace quillmere
