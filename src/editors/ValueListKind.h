#pragma once

#include "platform/base/Object.h"
#include "platform/ui/viewers/ElementList.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

class QWidget;

namespace quillmere {

class RecordRegistry;
class ResultRowReader;

// What the program knows about one small list of named records that the user
// edits as a whole: its code (1 to 9 for the nine value lists, 0 for the other
// editable classes), its record class, the longest name it takes, its texts,
// and how its rows are listed, made, stored and announced. One table serves the
// value-list buttons, the Edit-menu command and the new-entry dialog, so that
// they cannot disagree.
struct ValueListKind
{
    int code;
    std::type_index type;
    int maxLength;
    const char *title;
    const char *prompt;

    // The registry's current rows.
    std::function<platform::ElementList(const RecordRegistry &)> rows;
    // The row's name; empty for an element of another class.
    std::function<QString(const platform::ObjectPtr &)> name;
    // A new row with the name and the class's defaults.
    std::function<platform::ObjectPtr(const QString &)> makeRow;
    std::function<void(ResultRowReader &, const platform::ObjectPtr &)> insert;
    std::function<void(ResultRowReader &, const platform::ObjectPtr &)> remove;
    // Tells the registry (added first, then removed); empty for a class whose
    // rows belong to a parent.
    std::function<void(
        RecordRegistry &, const platform::ElementList &added, const platform::ElementList &removed)>
        apply;

    // The nine value lists, codes 1 to 9 in order.
    static const std::vector<ValueListKind> &valueLists();
    // The value list of the code; nothing for any other code.
    static const ValueListKind *byCode(int code);
    // The kind of a class: a value list, FlaggedLookupF or LookupGroupMember.
    static const ValueListKind *byClass(std::type_index type);

    // Deletes the removed rows and inserts the added ones in one transaction,
    // then tells the registry. On a database failure everything is rolled back,
    // the registry is left as it was and the failure is shown on parent (a
    // row still in use says so); false then. `announce`, when given, tells the
    // registry instead of apply.
    bool store(QWidget *parent, const platform::ElementList &removed,
        const platform::ElementList &added,
        const std::function<void(RecordRegistry &)> &announce = {}) const;

    // The message for a failed write: a row still in use says so.
    static QString failureMessage(const std::exception &error);
};

} // namespace quillmere
