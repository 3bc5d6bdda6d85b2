#pragma once

#include "platform/ui/forms/Section.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "editors/AppFormPageBase.h"
#include "platform/base/EventAdmin.h"

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>

#include <memory>


namespace quillmere {

namespace platform {
class ComboViewer;
class FormText;
class TableViewer;
} // namespace platform

class CompositeRecord;
class EditorRecordModel;
class LookupGroup;
class PositionedImageItemC;

// The first page of the record tree editor: the composite record's own fields
// (name, second text, group and member, two amounts, three notes, two flags),
// its link items, measure items and groups as tables that link to the pages
// that edit them, and the record's picture. Each edit goes into the working
// copy and the editor's dirty state follows.
//
// The tables follow the other pages' announcements of their lists; the
// group and member lists follow the registry, keeping the choices.
class EntryViewersPage : public AppFormPageBase
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.pages.EntryViewersPage";
    // The pictures page of the record's editor, once it has one.
    static constexpr const char *PICTURES_PAGE_ID = "com.brantisle.quillmere.pages.RecordPicturesPage";
    static constexpr int TEXT_LIMIT = 50;
    static constexpr int AMOUNT_LIMIT = 10;
    static constexpr int NOTE_LIMIT = 1000;

    EntryViewersPage(platform::FormEditor *editor, EditorRecordModel *model,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);
    ~EntryViewersPage() override;

    void dispose() override;

    // Present once the page was shown.
    QLineEdit *getTextA() const { return m_textA; }
    QLineEdit *getTextB() const { return m_textB; }
    platform::ComboViewer *getChoiceViewerA() const { return m_choiceViewerA; }
    platform::ComboViewer *getChoiceViewerB() const { return m_choiceViewerB; }
    QLineEdit *getAmountA() const { return m_amountA; }
    QLineEdit *getAmountB() const { return m_amountB; }
    QPlainTextEdit *getNoteA() const { return m_noteA; }
    QPlainTextEdit *getNoteB() const { return m_noteB; }
    QPlainTextEdit *getNoteC() const { return m_noteC; }
    QCheckBox *getFlagA() const { return m_flagA; }
    QCheckBox *getFlagB() const { return m_flagB; }
    platform::TableViewer *getItemsViewerA() const { return m_itemsViewerA; }
    platform::TableViewer *getItemsViewerB() const { return m_itemsViewerB; }
    platform::TableViewer *getItemsViewerC() const { return m_itemsViewerC; }
    QLabel *getImageLabel() const { return m_imageLabel; }
    // The picture entry shown, or null for the placeholder.
    const std::shared_ptr<PositionedImageItemC> &getCurrentImageItem() const
    {
        return m_currentImageItem;
    }

    // Shows the picture entry at position 1, or the placeholder.
    void refreshImage();
    // The size a picture takes in the frame: the frame's width for a wide
    // picture, its height for a high one, the other side in proportion (rounded).
    static QSize fittedSize(const QSize &picture, const QSize &frame);

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;

private:
    void createDetailsSection(platform::ManagedForm *managedForm);
    platform::TableViewer *createItemsSection(platform::ManagedForm *managedForm,
        const QString &title, const QString &description, const QString &objectName,
        const QString &linkText, const QString &pageId);
    void createImageSection(platform::ManagedForm *managedForm);
    QLineEdit *createText(QWidget *client, const char *label, const QString &value,
        const QString &objectName, int span);
    QPlainTextEdit *createNote(QWidget *client, const char *label, const QString &value,
        const QString &objectName, int maxWidth, int heightHint);
    platform::ComboViewer *createCombo(QWidget *client, const char *label, const QString &objectName);
    void listenTo(QWidget *field);
    void linkTo(platform::FormText *text, const QString &pageId);

    void groupChosen();
    void fillMembers();
    void itemsChanged(const platform::Event &event);
    void groupsChanged();
    void membersChanged();
    std::shared_ptr<LookupGroup> chosenGroup() const;

    EditorRecordModel *m_model;
    std::shared_ptr<CompositeRecord> m_entry;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    platform::EventSubscription m_itemsSubscription;
    platform::EventSubscription m_membersSubscription;
    platform::EventSubscription m_groupsSubscription;
    QPointer<QLineEdit> m_textA;
    QPointer<QLineEdit> m_textB;
    platform::ComboViewer *m_choiceViewerA = nullptr;
    platform::ComboViewer *m_choiceViewerB = nullptr;
    QPointer<QLineEdit> m_amountA;
    QPointer<QLineEdit> m_amountB;
    QPointer<QPlainTextEdit> m_noteA;
    QPointer<QPlainTextEdit> m_noteB;
    QPointer<QPlainTextEdit> m_noteC;
    QPointer<QCheckBox> m_flagA;
    QPointer<QCheckBox> m_flagB;
    platform::TableViewer *m_itemsViewerA = nullptr;
    platform::TableViewer *m_itemsViewerB = nullptr;
    platform::TableViewer *m_itemsViewerC = nullptr;
    QPointer<platform::Section> m_imageSection;
    QPointer<QLabel> m_imageLabel;
    QImage m_placeholder;
    std::shared_ptr<PositionedImageItemC> m_currentImageItem;
    int m_frameWidth;
    int m_frameHeight;
    bool m_updating = false;
};

} // namespace quillmere
