#pragma once

#include "platform/ui/forms/Section.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "platform/base/EventAdmin.h"
#include "platform/ui/forms/IDetailsPage.h"

#include <QObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <functional>
#include <memory>


namespace quillmere {

namespace platform {
class ComboViewer;
} // namespace platform

class EditorRecordModel;
class ItemNode;

// The details of one group of the record tree editor: its name, its choice
// (with the button that edits the choice list), its number and its note. Each
// edit goes straight into the group, which is part of the working copy; the
// editor's dirty state follows. With no group or more than one node selected
// the fields are cleared and disabled. The choice list follows the registry.
class DetailsSectionPanel : public QObject, public platform::IDetailsPage
{
    Q_OBJECT

public:
    static constexpr int NAME_LIMIT = 50;
    static constexpr int NUMBER_LIMIT = 4;

    DetailsSectionPanel(EditorRecordModel *model, TextStateKeyListener *keyListener,
        TextStateMouseListener *mouseListener, TextStateFocusListener *focusListener);
    ~DetailsSectionPanel() override;

    // Called with the node whose label an edit changed.
    void setLabelChanged(std::function<void(const std::shared_ptr<ItemNode> &)> labelChanged)
    {
        m_labelChanged = std::move(labelChanged);
    }

    void initialize(platform::ManagedForm *form) override { m_managedForm = form; }
    void createContents(QWidget *parent) override;
    void selectionChanged(platform::IFormPart *part, const platform::SelectionPtr &selection) override;
    void refresh() override { show(); }
    void setFocus() override;
    void commit(bool onSave) override { (void)onSave; }
    bool isDirty() const override { return false; }
    bool isStale() const override { return false; }
    bool setFormInput(const platform::ObjectPtr &input) override
    {
        (void)input;
        return false;
    }
    void dispose() override;

    const std::shared_ptr<ItemNode> &getSelected() const { return m_selected; }
    QLineEdit *getNameText() const { return m_nameText; }
    platform::ComboViewer *getChoiceViewer() const { return m_choiceViewer; }
    QLineEdit *getNumberText() const { return m_numberText; }
    QPlainTextEdit *getNoteText() const { return m_noteText; }

private:
    void show();
    void choiceListChanged();
    void listenTo(QWidget *field);

    EditorRecordModel *m_model;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
    platform::EventSubscription m_choicesSubscription;
    platform::ManagedForm *m_managedForm = nullptr;
    std::shared_ptr<ItemNode> m_selected;
    std::function<void(const std::shared_ptr<ItemNode> &)> m_labelChanged;
    QPointer<platform::Section> m_section;
    QPointer<QLineEdit> m_nameText;
    platform::ComboViewer *m_choiceViewer = nullptr;
    QPointer<QWidget> m_choiceButton;
    QPointer<QLineEdit> m_numberText;
    QPointer<QPlainTextEdit> m_noteText;
    bool m_updating = false;
};

} // namespace quillmere
