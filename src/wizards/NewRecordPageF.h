#pragma once

#include "wizards/RecordWizardPage.h"

#include <QByteArray>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace quillmere {

// The page of a new note list: a name, a note, a picture and the shown flag.
// A chosen picture file is read and decoded with the shared limits; its bytes
// are kept with a JPEG scaled to the program's picture width, and a file that
// cannot be read is refused with a message, keeping the picture before it. It
// is complete with a name that is not blank.
class NewRecordPageF : public RecordWizardPage
{
    Q_OBJECT

public:
    static constexpr int NAME_LIMIT = 50;
    static constexpr int NOTE_LIMIT = 255;

    NewRecordPageF();

    void createControl(QWidget *parent) override;

    QString getNameText() const { return trimmed(m_nameText); }
    std::optional<QString> getNoteText() const { return optionalText(m_noteText); }
    const std::optional<QByteArray> &getPictureBytes() const { return m_pictureBytes; }
    const std::optional<QByteArray> &getScaledPictureBytes() const { return m_scaledBytes; }
    bool getFlag() const;

    // Reads the picture file; false (and a message) when it cannot be used.
    bool loadPicture(const QString &path);

private:
    void choosePicture();
    void updatePageComplete();

    QLineEdit *m_nameText = nullptr;
    QLineEdit *m_noteText = nullptr;
    QLabel *m_picture = nullptr;
    QCheckBox *m_flag = nullptr;
    std::optional<QByteArray> m_pictureBytes;
    std::optional<QByteArray> m_scaledBytes;
};

} // namespace quillmere
