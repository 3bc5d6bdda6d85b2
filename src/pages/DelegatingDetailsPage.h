#pragma once

#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "editors/AppFormPageBase.h"

#include <QPointer>

#include <memory>

namespace quillmere {

class DetailsSectionPart;
class EditorRecordModel;

// The page of the record tree editor that holds its groups' tree beside the
// details of the selected node (DetailsSectionPart).
class DelegatingDetailsPage : public AppFormPageBase
{
    Q_OBJECT

public:
    static constexpr const char *PAGE_ID = "com.brantisle.quillmere.pages.DelegatingDetailsPage";

    DelegatingDetailsPage(platform::FormEditor *editor, EditorRecordModel *model,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);
    ~DelegatingDetailsPage() override;

    void dispose() override;

    // Present once the page was shown.
    DetailsSectionPart *getBlock() const { return m_block.get(); }

protected:
    void createFormContent(platform::ManagedForm *managedForm) override;

private:
    std::unique_ptr<DetailsSectionPart> m_block;
    EditorRecordModel *m_model;
    QPointer<TextStateKeyListener> m_keyListener;
    QPointer<TextStateMouseListener> m_mouseListener;
    QPointer<TextStateFocusListener> m_focusListener;
};

} // namespace quillmere
