#pragma once

#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/viewers/ElementList.h"

#include <QString>

#include <memory>
#include <vector>

class QPushButton;

namespace quillmere {

namespace platform {
class ListViewer;
}

struct ValueListKind;

// Lets the user add names to and remove rows from one value list. It changes
// only its own working list, which starts with the given rows (the rows are
// shared, never changed); after OK the caller asks for the added and removed
// rows and stores them. The rows show in the collator's order.
class ValueListDialog : public platform::Dialog
{
    Q_OBJECT

public:
    ValueListDialog(QWidget *parentShell, const ValueListKind &kind, QString prompt, QString title,
        QString limitText, int maxLength, platform::ElementList rows);

    // The working rows that the initial rows do not hold, in working order.
    platform::ElementList addedRows() const;
    // The initial rows that the working rows no longer hold, in initial order.
    platform::ElementList removedRows() const;

    const ValueListKind &getKind() const { return m_kind; }
    const QString &getPrompt() const { return m_prompt; }
    const QString &getTitle() const { return m_title; }
    const QString &getLimitText() const { return m_limitText; }
    int getMaxLength() const { return m_maxLength; }
    platform::ListViewer *getViewer() const { return m_viewer; }
    QPushButton *getAddButton() const { return m_buttons.empty() ? nullptr : m_buttons[0]; }
    QPushButton *getRemoveButton() const { return m_buttons.size() < 2 ? nullptr : m_buttons[1]; }

protected:
    void configureShell(QDialog *shell) override;
    QWidget *createDialogArea(QWidget *parent) override;

private:
    // Asks for a new name and appends a row with it.
    void addRow();
    void removeSelectedRow();
    void updateRemoveButton();
    // Why the entered name cannot be taken; nothing when it can.
    std::optional<QString> refusal(const QString &text) const;

    const platform::ElementList m_initialRows;
    std::shared_ptr<platform::ElementList> m_workingRows;
    std::vector<QPushButton *> m_buttons;
    const ValueListKind &m_kind;
    QString m_prompt;
    QString m_title;
    QString m_limitText;
    int m_maxLength;
    platform::ListViewer *m_viewer = nullptr;
};

} // namespace quillmere
