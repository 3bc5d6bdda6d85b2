#pragma once

#include "model/RecordMaps.h"
#include "wizards/RecordWizardPage.h"

class QLineEdit;
class QPushButton;

namespace quillmere {

namespace platform {
class TableViewer;
}

class ItemListEntryA;

// The page of a new profile list: its name and its entries, each a text
// profile at a position 1 to n. A profile chosen in the list below the table
// is added at the end; the selected entry can be removed or moved up and down,
// and the positions follow the order. It is complete with a name that is not
// blank.
class NewRecordPageE : public RecordWizardPage
{
    Q_OBJECT

public:
    static constexpr int NAME_LIMIT = 50;

    NewRecordPageE();

    void createControl(QWidget *parent) override;

    QString getNameText() const { return trimmed(m_nameText); }
    const RecordList<ItemListEntryA> &getItems() const { return m_items; }

private:
    void addItem();
    void removeItem();
    void moveItem(int step);
    void renumber();
    int selectedRow() const;
    void selectRow(int row);
    void updateButtons();
    void updatePageComplete();
    void profilesChanged();

    RecordList<ItemListEntryA> m_items;
    QLineEdit *m_nameText = nullptr;
    platform::TableViewer *m_viewer = nullptr;
    platform::ComboViewer *m_profileViewer = nullptr;
    std::vector<QPushButton *> m_buttons;
};

} // namespace quillmere
