#pragma once

#include "platform/ui/forms/Section.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "editors/AppFormPageBase.h"
#include "platform/base/EventAdmin.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <memory>
#include <vector>

class QPushButton;

namespace quillmere {

namespace platform {
class ComboViewer;
class TableViewer;
} // namespace platform

class CompositeMeasureItem;
class CompositeRecord;
class EditorRecordModel;

// Opens the new-entry wizard, the way the workbench's new-entry command does.
class OpenEntryWizardListener
{
public:
    explicit OpenEntryWizardListener(platform::FormEditor *editor);

    void operator()() const;

private:
    platform::FormEditor *m_editor;
};

// The page of a composite record's measure items: a table with add and
// remove, and the selected item's kind, two values and note; a button beside
// the table starts a new entry. Each edit goes into the working copy and the
// editor's dirty state follows; each change of the list is announced (items
// kind ITEMS_KIND_MEASURE_ITEMS). A measure item is told apart by its kind,
// so two items of one kind are refused. The kind list follows the registry.
class TreeEditorFifthPage : public AppFormPageBase
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.pages.TreeEditorFifthPage";
    static constexpr int VALUE_LIMIT = 12;
    enum Button { ADD, REMOVE, NEW_ENTRY };

    TreeEditorFifthPage(platform::FormEditor *editor, EditorRecordModel *model,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);
    ~TreeEditorFifthPage() override;

    void setFocus() override;
    void dispose() override;

    platform::TableViewer *getViewer() const { return m_viewer; }
    QPushButton *getButton(Button button) const;
    platform::ComboViewer *getKindViewer() const { return m_kindViewer; }
    QLineEdit *getFirstValueText() const { return m_firstValueText; }
    QLineEdit *getSecondValueText() const { return m_secondValueText; }
    QPlainTextEdit *getNoteText() const { return m_noteText; }
    platform::Section *getDetailsSection() const { return m_detailsSection; }
    const std::shared_ptr<CompositeMeasureItem> &getCurrentItem() const { return m_currentItem; }

    void addItem();
    void removeItem();

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;

private:
    void createListSection(platform::ManagedForm *managedForm);
    void createDetailsSection(platform::ManagedForm *managedForm);
    QLineEdit *createValueText(QWidget *client, const char *label, const QString &objectName);
    void itemSelected();
    void showCurrentItem();
    void kindChosen();
    void updateButtons();
    void postListChanged();
    void kindListChanged();
    void listenTo(QWidget *field);

    EditorRecordModel *m_model;
    std::shared_ptr<CompositeRecord> m_working;
    std::shared_ptr<CompositeMeasureItem> m_currentItem;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    platform::EventSubscription m_kindsSubscription;
    QPointer<platform::Section> m_listSection;
    QPointer<platform::Section> m_detailsSection;
    platform::TableViewer *m_viewer = nullptr;
    std::vector<QPushButton *> m_buttons;
    platform::ComboViewer *m_kindViewer = nullptr;
    QPointer<QLineEdit> m_firstValueText;
    QPointer<QLineEdit> m_secondValueText;
    QPointer<QPlainTextEdit> m_noteText;
    bool m_updating = false;
};

} // namespace quillmere
