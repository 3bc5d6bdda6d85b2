#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <utility>
#include <vector>

namespace quillmere::platform {

class ComboFieldEditor;

// Turns a choice in a combo field editor's drop-down into the editor's value
// and reports the change from the old value to the new one. The value is
// the one paired with the chosen row's label; a label the table does not hold
// gives the first pair's value, an empty table no value.
class ChoiceFieldSelectionListener : public QObject
{
    Q_OBJECT

public:
    using Entries = std::vector<std::pair<QString, QString>>;

    explicit ChoiceFieldSelectionListener(ComboFieldEditor *owner);

    // The value of the row at index when the table has it and its label is the
    // text shown (two rows may share a label), else the first pair whose label
    // equals the text, else the first pair's; empty for an empty table.
    static QString valueOf(const Entries &entries, int index, const QString &label);

    void widgetSelected() const;

private:
    QPointer<ComboFieldEditor> m_owner;
};

} // namespace quillmere::platform
