#pragma once

#include "platform/ui/viewers/TableViewer.h"

namespace quillmere::platform {

// A table viewer with a check box in the first column of every row. Check
// states belong to elements (matched by equals) and survive refresh.
class CheckboxTableViewer : public TableViewer
{
    Q_OBJECT

public:
    explicit CheckboxTableViewer(QWidget *parent,
        QAbstractItemView::SelectionMode mode = QAbstractItemView::SingleSelection);

    bool getChecked(const ObjectPtr &element) const;
    // False when the element is not shown.
    bool setChecked(const ObjectPtr &element, bool checked);
    // The shown elements that are checked, in displayed order.
    ElementList getCheckedElements() const;
    void setCheckedElements(const ElementList &elements);
    void setAllChecked(bool checked);

signals:
    // The user changed the check box of an element.
    void checkStateChanged(const quillmere::platform::ObjectPtr &element, bool checked);

protected:
    QVariant checkStateOf(const ObjectPtr &element) const override;
    bool userChecked(const ObjectPtr &element, bool checked) override;

private:
    void storeChecked(const ObjectPtr &element, bool checked);
    void showChecks();

    ElementList m_checked;
};

} // namespace quillmere::platform
