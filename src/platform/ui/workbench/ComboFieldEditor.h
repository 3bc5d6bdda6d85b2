#pragma once

#include "platform/ui/workbench/FieldEditor.h"

#include <QPointer>
#include <QString>

#include <utility>
#include <vector>

#include <QComboBox>

namespace quillmere::platform {

// A drop-down list of pairs (shown name, stored value). Its entries can be
// replaced while the page is open, for a list that depends on another field.
class ComboFieldEditor : public FieldEditor
{
    Q_OBJECT

public:
    using Entries = std::vector<std::pair<QString, QString>>;

    ComboFieldEditor(QString preferenceName, QString labelText, Entries entryNamesAndValues);

    void fillIntoGrid(QWidget *parent, QGridLayout *grid, int row, int columns) override;
    QVariant value() const override;

    // Replaces the entries. The current value stays chosen when the new entries
    // hold it; otherwise the first entry is chosen, and the change is announced.
    void setEntries(Entries entryNamesAndValues);
    const Entries &getEntries() const { return m_entries; }
    QComboBox *getComboBox() const { return m_combo; }

protected:
    void showValue(const QVariant &value) override;

private:
    friend class ChoiceFieldSelectionListener;

    void fill();

    Entries m_entries;
    QPointer<QComboBox> m_combo;
};

} // namespace quillmere::platform
