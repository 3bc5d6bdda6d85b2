#pragma once

#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "platform/ui/forms/IDetailsPage.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;

namespace quillmere {

namespace platform {
class FormToolkit;
class Section;
} // namespace platform

class ImageRecord;

// What the details pages of the record tree editor's pictures share: one
// titled section over the page, the editor's text-state listeners on the
// fields, the dirty test after an edit, a preview of the stored JPEG copy
// with its longer side at a given length (the placeholder when there is none
// or it does not decode), and View on the one picture. The pages edit the
// selected record in place; they hold no state of their own to commit.
class PictureDetailsPageBase : public QObject, public platform::IDetailsPage
{
    Q_OBJECT

public:
    ~PictureDetailsPageBase() override;

    void initialize(platform::ManagedForm *form) override { m_managedForm = form; }
    void refresh() override { update(); }
    void commit(bool) override { }
    bool isDirty() const override { return false; }
    bool isStale() const override { return false; }
    bool setFormInput(const platform::ObjectPtr &) override { return false; }
    void dispose() override { }

    // Fills the controls from the selected record.
    virtual void update() = 0;
    // Runs the editor's dirty test.
    void updateDirty() const;

protected:
    PictureDetailsPageBase(std::function<void()> updateDirty, TextStateKeyListener *keyListener,
        TextStateMouseListener *mouseListener, TextStateFocusListener *focusListener);

    platform::FormToolkit &toolkit() const;
    platform::Section *section() const;

    // Lays the parent out with one section of the title and description and
    // returns the section's client.
    QWidget *createSectionClient(QWidget *parent, const QString &title, const QString &description);
    // A column of buttons of the labels in the client's grid, at the top of
    // their cell, named in order.
    std::vector<QPushButton *> createButtonColumn(
        QWidget *client, const QStringList &labels, const std::vector<const char *> &names);
    // The label shows the image's stored copy with its longer side at
    // longSide, or the placeholder.
    void showPreview(QLabel *label, const std::shared_ptr<ImageRecord> &image, int longSide) const;
    // Opens the picture viewer on a copy of the image.
    void viewImage(const std::shared_ptr<ImageRecord> &image) const;
    void listenTo(QWidget *field);

    bool m_updating = false;
    QPixmap m_placeholder;

private:
    std::function<void()> m_updateDirty;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    platform::ManagedForm *m_managedForm = nullptr;
    QPointer<platform::Section> m_section;
};

} // namespace quillmere
