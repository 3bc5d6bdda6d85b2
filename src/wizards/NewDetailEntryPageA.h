#pragma once

#include "wizards/RecordWizardPage.h"

#include <QByteArray>
#include <QPixmap>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace quillmere {

// The page of the picture wizard: a picture file, its name and a note. A
// chosen file fills the path and the name (the file name less its extension)
// and keeps the file's bytes with a JPEG whose longer side is the program's
// picture width; an upright or square picture is shown at the picture height.
// A file that cannot be read is refused with a message and everything of the
// choice before it stays. Complete with a file and a name that is not blank.
class NewDetailEntryPageA : public RecordWizardPage
{
    Q_OBJECT

public:
    static constexpr int NAME_LIMIT = 80;
    static constexpr int NOTE_LIMIT = 255;
    static constexpr int PICTURE_AREA_WIDTH = 399;
    static constexpr int PICTURE_AREA_HEIGHT = 266;

    explicit NewDetailEntryPageA(bool showDetails = true);

    void createControl(QWidget *parent) override;

    // The name as typed.
    const QString &getName() const { return m_name; }
    std::optional<QString> getNoteText() const;
    QString getFilePath() const;
    const std::optional<QByteArray> &getSourceBytes() const { return m_sourceBytes; }
    const std::optional<QByteArray> &getPictureBytes() const { return m_pictureBytes; }
    const QPixmap &getShownImage() const { return m_shownImage; }

    // Reads the picture file; false (and a message) when it cannot be used.
    bool loadPicture(const QString &path);

private:
    void choosePicture();
    void updatePageComplete();

    bool m_showDetails;
    int m_pictureWidth;
    int m_pictureHeight;
    QLabel *m_pictureLabel = nullptr;
    QLineEdit *m_fileField = nullptr;
    QLineEdit *m_nameField = nullptr;
    QPlainTextEdit *m_noteField = nullptr;
    QString m_name;
    QPixmap m_shownImage;
    std::optional<QByteArray> m_sourceBytes;
    std::optional<QByteArray> m_pictureBytes;
};

} // namespace quillmere
