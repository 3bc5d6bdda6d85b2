#pragma once

#include "model/CompositeMeasureItem.h"
#include "pages/CompositeItemListPage.h"

#include <QLineEdit>

namespace quillmere {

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
class TreeEditorFifthPage : public CompositeItemListPage<CompositeMeasureItem>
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

    // Present once the page was shown.
    QPushButton *getButton(Button button) const;
    platform::ComboViewer *getKindViewer() const { return m_kindViewer; }
    QLineEdit *getFirstValueText() const { return m_firstValueText; }
    QLineEdit *getSecondValueText() const { return m_secondValueText; }
    const std::shared_ptr<CompositeMeasureItem> &getCurrentItem() const { return current(); }

    void addItem();
    void removeItem();

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;

    void fillDetails(const CompositeMeasureItem &item) override;
    void updateButtons() override;
    void refillChoices() override;

private:
    void createDetails(platform::ManagedForm *managedForm);
    QLineEdit *createValueText(QWidget *client, const char *label, const QString &objectName);
    void kindChosen();

    std::vector<QPushButton *> m_buttons;
    platform::ComboViewer *m_kindViewer = nullptr;
    QPointer<QLineEdit> m_firstValueText;
    QPointer<QLineEdit> m_secondValueText;
};

} // namespace quillmere
