#pragma once

#include "pages/ImageSection.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/viewers/ComboViewer.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/base/EventAdmin.h"
#include "platform/ui/forms/IDetailsPage.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace quillmere {

namespace platform {
class FormToolkit;
class GridLayout;
class ManagedForm;
} // namespace platform

class EntityDetailsOwner;
class EntryMeasureItem;
class TextStateFocusListener;
class TextStateKeyListener;
class TextStateMouseListener;
class Weight;

// What the two details pages of an entry's measure items share: the picture
// section above a main section with the weight in kilograms and grams or in
// pounds, ounces and drams (following the weight preference live), the
// member (one of the entry's link records, Delete clears it) and the notes.
// Each edit is written into the shown item at once and reported to the owner;
// filling the controls from the item writes nothing. Nothing or several
// selected rows hide both sections.
class EntityDetailsPageBase : public QObject, public platform::IDetailsPage
{
    Q_OBJECT

public:
    // The shared listeners of the editor's text fields; any may be null.
    struct SharedListeners
    {
        TextStateKeyListener *keyListener = nullptr;
        TextStateMouseListener *mouseListener = nullptr;
        TextStateFocusListener *focusListener = nullptr;
    };

    ~EntityDetailsPageBase() override;

    void initialize(platform::ManagedForm *form) override { m_managedForm = form; }
    void createContents(QWidget *parent) override;
    void selectionChanged(platform::IFormPart *part, const platform::SelectionPtr &selection) override;
    void refresh() override;
    void setFocus() override;
    void commit(bool) override { }
    bool isDirty() const override { return false; }
    bool isStale() const override { return false; }
    bool setFormInput(const platform::ObjectPtr &) override { return false; }
    void dispose() override;

    const std::shared_ptr<EntryMeasureItem> &getRecord() const { return m_record; }
    platform::Section *getMainSection() const { return m_mainSection; }
    ImageSection *getImageSection() const { return m_imageSection; }
    QLineEdit *getWeightText(int part) const;
    QLabel *getWeightUnit(int part) const;
    platform::ComboViewer *getParentChoiceViewer() const { return m_parentChoiceViewer; }
    QPlainTextEdit *getNotesText() const { return m_notesText; }
    bool isMetric() const;

    // The weight preference changed: relabel, show or hide the drams, refill.
    void weightUnitChanged();

protected:
    EntityDetailsPageBase(EntityDetailsOwner &owner, std::shared_ptr<Weight> weight,
        SharedListeners listeners, int marginTop);

    // The rows of the main section, in a grid of COLUMNS columns.
    virtual void createMainRows(platform::FormToolkit &toolkit, QWidget *client) = 0;
    // Fills the page's own controls from the shown item.
    virtual void refreshOwnRows(const EntryMeasureItem &item) = 0;

    static constexpr int COLUMNS = 9;

    // "<text>:" in the next cell.
    QLabel *createCaption(platform::FormToolkit &toolkit, QWidget *client, const QString &text,
        bool top = false);
    void createWeightRow(platform::FormToolkit &toolkit, QWidget *client);
    void createMemberRow(platform::FormToolkit &toolkit, QWidget *client);
    void createNotesRow(platform::FormToolkit &toolkit, QWidget *client);
    // Attaches the editor's shared listeners.
    void share(QWidget *field) const;
    // Runs the write unless the controls are being filled or no item is
    // shown, then reports the change.
    void write(const std::function<void(EntryMeasureItem &)> &change);
    void follow(const QString &topic, platform::EventHandler handler);

    EntityDetailsOwner &owner() const { return m_owner; }
    platform::ManagedForm *managedForm() const { return m_managedForm; }
    bool isRefreshing() const { return m_refreshing; }

private:
    void writeWeight();
    void writeNotes();
    void showSections(bool shown);
    void memberListChanged(const platform::Event &event);

    EntityDetailsOwner &m_owner;
    std::shared_ptr<Weight> m_weight;
    SharedListeners m_listeners;
    int m_marginTop;
    platform::ManagedForm *m_managedForm = nullptr;
    std::shared_ptr<EntryMeasureItem> m_record;
    QPointer<ImageSection> m_imageSection;
    QPointer<platform::Section> m_mainSection;
    QPointer<QLineEdit> m_weightTexts[3];
    QPointer<QLabel> m_weightUnits[3];
    QPointer<platform::ComboViewer> m_parentChoiceViewer;
    QPointer<QPlainTextEdit> m_notesText;
    std::vector<platform::EventSubscription> m_subscriptions;
    bool m_refreshing = false;
    // Set while an edit is reported, so that the owner's redraw of the master
    // row does not refill the field being typed in.
    bool m_skipNextRefresh = false;
};

} // namespace quillmere
