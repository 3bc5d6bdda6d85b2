#pragma once

#include "platform/ui/viewers/StructuredViewer.h"

class QComboBox;

namespace quillmere::platform {

// A viewer over a read-only combo box. The selection is the element at the
// combo's current index; an index below 0 means no choice, which is also the
// state after setInput. The viewer belongs to its combo.
class ComboViewer : public StructuredViewer
{
    Q_OBJECT

public:
    explicit ComboViewer(QWidget *parent);

    QWidget *getControl() const override;
    QComboBox *getCombo() const { return m_combo; }

    void add(const ObjectPtr &element);
    void add(const ElementList &elements);

protected:
    std::vector<ViewerModel::Node *> selectedNodes() const override;
    void selectNodes(const std::vector<ViewerModel::Node *> &nodes, bool reveal) override;

private:
    QComboBox *m_combo;
};

} // namespace quillmere::platform
