#pragma once

#include "platform/base/Object.h"
#include "platform/ui/viewers/ColumnLabelProvider.h"
#include "platform/ui/viewers/ViewerSorter.h"

#include <QString>

#include <memory>
#include <optional>

namespace quillmere {

class RecordLink;

// One row of an item table: the item (a link to another detail profile with a
// value and a code) and the texts of its three columns. Rows are equal only to
// themselves, so two new items that link the same profile stay two rows.
class ProfileItemRow : public platform::Object
{
public:
    explicit ProfileItemRow(std::shared_ptr<RecordLink> item);

    const std::shared_ptr<RecordLink> &getItem() const { return m_item; }

    // The linked profile's name; empty when it has none.
    QString getName() const;
    // The value as the number field shows it; empty when absent.
    QString getValueText() const;
    // The code's name; empty when absent.
    QString getCodeText() const;

    // The number field's text for a value: plain digits to six places,
    // trailing zeros dropped; empty when absent.
    static QString formatValue(const std::optional<float> &value);

private:
    std::shared_ptr<RecordLink> m_item;
};

// One column of an item table: 0 the name, 1 the value, 2 the code.
class ProfileItemRowLabelProvider : public platform::ColumnLabelProvider
{
public:
    explicit ProfileItemRowLabelProvider(int column)
        : m_column(column)
    { }

    QString getText(const platform::ObjectPtr &element) const override;

private:
    int m_column;
};

// Orders item rows by the linked profile's name, code unit by code unit; a row
// without a name comes first.
class ProfileItemNameSorter : public platform::ViewerSorter
{
public:
    int compare(const platform::StructuredViewer *viewer, const platform::ObjectPtr &e1,
        const platform::ObjectPtr &e2) const override;
};

} // namespace quillmere
