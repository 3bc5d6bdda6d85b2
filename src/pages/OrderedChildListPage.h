#pragma once

#include "model/CompositeLinkItem.h"
#include "pages/CompositeItemListPage.h"
#include "platform/ui/forms/FocusTrackingListener.h"

#include <QLineEdit>

namespace quillmere {

// The page of a composite record's link items, in their order: a table with
// add, remove, up and down, and the selected item's link, name and note. Each
// edit goes into the working copy and the editor's dirty state follows; each
// change of the list is announced (items kind ITEMS_KIND_LINK_ITEMS).
//
// Positions stay 1..n in table order: a removal renumbers the items below it,
// and up and down swap the selected row with its neighbour row. The link list
// follows the registry; the table is refreshed after a save that renamed
// something in the record's tree.
class OrderedChildListPage : public CompositeItemListPage<CompositeLinkItem>
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.pages.OrderedChildListPage";
    static constexpr int NAME_LIMIT = 50;
    enum Button { ADD, REMOVE, UP, DOWN };

    OrderedChildListPage(platform::FormEditor *editor, EditorRecordModel *model,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);
    ~OrderedChildListPage() override;

    void setFocus() override;
    void dispose() override;

    // Present once the page was shown.
    QPushButton *getButton(Button button) const;
    platform::ComboViewer *getChoiceViewer() const { return m_choiceViewer; }
    QLineEdit *getNameText() const { return m_nameText; }
    const std::shared_ptr<CompositeLinkItem> &getCurrentChild() const { return current(); }

    void addChild();
    void removeChild();
    void moveUp() { move(-1); }
    void moveDown() { move(+1); }

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;

    void fillDetails(const CompositeLinkItem &child) override;
    void updateButtons() override;
    void refillChoices() override;

private:
    void createDetails(platform::ManagedForm *managedForm);
    void move(int by);

    platform::EventSubscription m_savedSubscription;
    std::vector<QPushButton *> m_buttons;
    platform::ComboViewer *m_choiceViewer = nullptr;
    QPointer<QLineEdit> m_nameText;
    // The control that last had the focus on this page; it gets it back.
    platform::FocusTrackingListener *m_focusTracker = nullptr;
};

} // namespace quillmere
