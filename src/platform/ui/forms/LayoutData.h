#pragma once

#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/TableWrapData.h"

#include <QMetaType>

#include <variant>

class QWidget;

namespace quillmere::platform {

// The layout data a control carries for the layout of its parent: grid data,
// table-wrap data, or none (the layout's default cell). A layout that finds
// data of the other kind uses its default.
class LayoutData
{
public:
    LayoutData() = default;
    LayoutData(const GridData &data)
        : m_data(data)
    { }
    LayoutData(const TableWrapData &data)
        : m_data(data)
    { }

    bool isEmpty() const { return std::holds_alternative<std::monostate>(m_data); }
    const GridData *grid() const { return std::get_if<GridData>(&m_data); }
    const TableWrapData *tableWrap() const { return std::get_if<TableWrapData>(&m_data); }

    // The data the control was given; empty when it has none.
    static LayoutData of(const QWidget *control);

private:
    std::variant<std::monostate, GridData, TableWrapData> m_data;
};

// Gives the control its layout data, replacing what it had, and lays its
// parent out again.
void setLayoutData(QWidget *control, const LayoutData &data);

} // namespace quillmere::platform

Q_DECLARE_METATYPE(quillmere::platform::LayoutData)
