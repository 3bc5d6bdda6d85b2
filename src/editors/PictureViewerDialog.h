#pragma once

#include "platform/ui/dialogs/Dialog.h"

#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QLabel;
class QPushButton;

namespace quillmere {

class ImageRecord;

// Shows pictures one at a time, as large as a window sized from the screen
// allows, with buttons to step back, step forward and close. A picture without
// its file bytes has them read from the database for the time it is shown;
// bytes read that way are dropped again when the user moves on, bytes the
// caller gave are kept. The window does not block the others. It edits
// nothing: callers hand it copies that hold only the id and any file bytes
// (viewingCopy), so no editor's working copy changes.
class PictureViewerDialog : public platform::Dialog
{
    Q_OBJECT

public:
    static constexpr int PREVIOUS_ID = 23;
    static constexpr int NEXT_ID = 24;
    static constexpr int BUTTON_SIZE = 55;

    using Pictures = std::vector<std::shared_ptr<ImageRecord>>;

    PictureViewerDialog(QWidget *parentShell, QString title, Pictures pictures, int index);
    ~PictureViewerDialog() override;

    // Shows the pictures from the index until the user closes the window. An
    // empty list or an index outside it opens nothing; a database that cannot
    // be reached is reported instead of opening.
    static void view(QWidget *parentShell, const QString &title, Pictures pictures, int index);
    // What the viewer needs of a picture: its id and its file bytes, if held.
    static std::shared_ptr<ImageRecord> viewingCopy(const ImageRecord &picture);

    // The largest 4:3 window that fits the screen less 100 pixels each way.
    static QSize shellSizeFor(const QSize &screen);
    // The picture's size fitted into the view on both sides, proportions kept.
    static QSize fittedSize(const QSize &picture, const QSize &view);

    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    void setPreviousIndex(int previousIndex) { m_previousIndex = previousIndex; }
    QSize getViewSize() const { return { m_viewWidth, m_viewHeight }; }
    QLabel *getPictureLabel() const { return m_pictureLabel; }
    QPushButton *getPreviousButton() const { return m_previousButton; }
    QPushButton *getNextButton() const { return m_nextButton; }

    void updateNavigation();
    void showCurrent() { showPicture(); }

protected:
    void configureShell(QDialog *shell) override;
    QWidget *createDialogArea(QWidget *parent) override;
    QWidget *createButtonBar(QWidget *parent) override;
    void createButtonsForButtonBar(QWidget *parent) override;
    void buttonPressed(int buttonId) override;

private:
    void showPicture();
    void step(int by);

    QString m_title;
    int m_viewWidth = 0;
    int m_viewHeight = 0;
    QLabel *m_pictureLabel = nullptr;
    Pictures m_pictures;
    QPushButton *m_previousButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    int m_index;
    int m_previousIndex = -1;
    bool m_bytesWerePresent = false;
};

} // namespace quillmere
