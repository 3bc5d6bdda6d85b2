#pragma once

#include <QLayout>

#include <memory>
#include <vector>

namespace quillmere::platform {

// A layout that keeps its items in the order they were added and owns them;
// what the items' places are is its subclass's business.
class OrderedLayout : public QLayout
{
    Q_OBJECT

public:
    ~OrderedLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;

protected:
    explicit OrderedLayout(QWidget *parent);

    // The items that take part in the layout now: a hidden control drops out
    // unless its size policy keeps its size when hidden.
    std::vector<QLayoutItem *> shownItems() const;

private:
    std::vector<std::unique_ptr<QLayoutItem>> m_items;
};

} // namespace quillmere::platform
