#pragma once

#include "editors/AppFormPageBase.h"
#include "platform/base/EventAdmin.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/forms/FormText.h"
#include "platform/ui/viewers/ElementList.h"
#include "platform/ui/viewers/TableViewer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace quillmere {

namespace platform {
class Section;
} // namespace platform

class EntryRecord;
class RecordQueryHelper;
class TextStateFocusListener;
class TextStateKeyListener;
class TextStateMouseListener;
class Weight;

// The first page of the entry editor: the entry's four dates and times (edited
// in the working copy), three texts of its related record, its first picture
// with a button that shows all its pictures, small tables of the three lists
// that the dates, details and overview pages edit, the table of its measure
// items with their weights in the user's unit, and summary texts of its
// further child lists. Each list links to the page that edits it.
//
// The page follows the item events of its entry (another page changed a list),
// the weight unit and the date pattern while it lives.
class EntryTablesPage : public AppFormPageBase
{
    Q_OBJECT

public:
    static constexpr int DATE_WIDTH = 120;
    static constexpr int TIME_WIDTH = 80;
    static constexpr const char *TIME_PATTERN = "HH:mm";
    static constexpr int DETAIL_TEXT_COUNT = 4;

    EntryTablesPage(platform::FormEditor *editor, RecordQueryHelper *context,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);
    ~EntryTablesPage() override;

    RecordQueryHelper *getContext() const { return m_context; }
    const std::shared_ptr<EntryRecord> &getRecord() const { return m_record; }

    // The controls, present once the page was shown.
    platform::DateTimeField *getFirstDate() const { return m_firstDate; }
    platform::DateTimeField *getFirstTime() const { return m_firstTime; }
    platform::DateTimeField *getSecondDate() const { return m_secondDate; }
    platform::DateTimeField *getSecondTime() const { return m_secondTime; }
    QLineEdit *getRelatedText(int index) const;
    // 0: the dates page's items, 1: the details page's, 2: the overview's.
    platform::TableViewer *getListViewer(int index) const;
    platform::FormText *getListLink(int index) const;
    platform::TableViewer *getRowViewer() const { return m_rowViewer; }
    platform::FormText *getRowsLink() const { return m_rowsLink; }
    platform::FormText *getPictureLink() const { return m_pictureLink; }
    platform::FormText *getDetailsLink() const { return m_detailsLink; }
    QLineEdit *getDetailText(int index) const;
    QLabel *getPictureLabel() const { return m_pictureLabel; }
    QPushButton *getPictureButton() const { return m_pictureButton; }
    const platform::ElementList &getRows() const { return m_rows; }
    bool isSecondDateUnset() const { return m_secondDateUnset; }
    bool isMetric() const;

    // After a save: the rows show the saved items.
    void refreshAfterSave();
    // Everything the page shows of the record's lists, read again.
    void refreshLists();
    // Rebuilds the measure rows from the record.
    void fillRows();
    void showPicture();
    void fillDetailTexts();
    void disposeImages();

    // The second date field was changed by the user: the first pick on an
    // unset second date takes the first date; emptying it re-arms that.
    void secondDateSelected();
    // One of the other three date fields was changed by the user.
    void dateSelected(platform::DateTimeField *field);
    // Shows the record's pictures, in the order of their positions.
    void openPictures();

    void dispose() override;

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;

private:
    void createDatesSection(platform::ManagedForm *managedForm);
    void createListSection(platform::ManagedForm *managedForm, int index);
    void createPictureSection(platform::ManagedForm *managedForm);
    void createRowsSection(platform::ManagedForm *managedForm);
    void createDetailsSection(platform::ManagedForm *managedForm);
    platform::FormText *createLink(
        QWidget *client, const char *text, const QString &targetPageId, bool tableWrap);
    void listenTo(QWidget *field);
    void unitChanged(const platform::Event &event);
    void datePatternChanged(const platform::Event &event);

    RecordQueryHelper *m_context;
    std::shared_ptr<EntryRecord> m_record;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    std::array<platform::EventSubscription, 3> m_subscriptions;

    QPointer<platform::Section> m_pictureSection;
    QPointer<platform::DateTimeField> m_firstDate;
    QPointer<platform::DateTimeField> m_firstTime;
    QPointer<platform::DateTimeField> m_secondDate;
    QPointer<platform::DateTimeField> m_secondTime;
    std::array<QPointer<QLineEdit>, 3> m_relatedTexts;
    std::array<QPointer<platform::TableViewer>, 3> m_listViewers;
    std::array<QPointer<platform::FormText>, 3> m_listLinks;
    QPointer<platform::TableViewer> m_rowViewer;
    QPointer<platform::FormText> m_rowsLink;
    QPointer<platform::FormText> m_pictureLink;
    QPointer<platform::FormText> m_detailsLink;
    platform::ElementList m_rows;
    std::array<QPointer<QLineEdit>, DETAIL_TEXT_COUNT> m_detailTexts;
    QPointer<QLabel> m_pictureLabel;
    QPointer<QPushButton> m_pictureButton;
    QPixmap m_placeholderImage;
    QPixmap m_pictureImage;
    // True while the second date has not taken the first date over.
    bool m_secondDateUnset = true;
    int m_pictureWidth;
    int m_pictureHeight;
    std::shared_ptr<Weight> m_weight;
};

} // namespace quillmere
