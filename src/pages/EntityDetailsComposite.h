#pragma once

#include "pages/EntityDetailsPageBase.h"

namespace quillmere {

// The details page of a measure item without kind and date: besides the
// shared rows it edits the item's count.
class EntityDetailsComposite : public EntityDetailsPageBase
{
    Q_OBJECT

public:
    EntityDetailsComposite(
        EntityDetailsOwner &owner, std::shared_ptr<Weight> weight, SharedListeners listeners);
    ~EntityDetailsComposite() override;

    QLineEdit *getCountText() const { return m_countText; }

protected:
    void createMainRows(platform::FormToolkit &toolkit, QWidget *client) override;
    void refreshOwnRows(const EntryMeasureItem &item) override;

private:
    QPointer<QLineEdit> m_countText;
};

} // namespace quillmere
