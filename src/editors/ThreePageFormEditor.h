#pragma once

#include "editors/RecordFormEditor.h"
#include "editors/RecordWorkingCopy.h"
#include "pages/EntryItemsPage.h"
#include "pages/EntryPicturesPage.h"
#include "pages/ThreePageEditorFirstPage.h"

#include <QPointer>

namespace quillmere {

// The editor of a detail profile, on three pages: its fields, references,
// choices, picture and a summary of its items (ThreePageEditorFirstPage); its
// items (EntryItemsPage); its captioned pictures (EntryPicturesPage). The
// pages edit the working copy of a RecordWorkingCopy; a save writes the
// difference in one transaction. The tab shows the profile's name.
class ThreePageFormEditor final : public RecordFormEditor<RecordWorkingCopy>
{
    Q_OBJECT

public:
    ThreePageFormEditor();

    ThreePageEditorFirstPage *getFirstPage() const { return m_firstPage; }
    EntryItemsPage *getSecondPage() const { return m_secondPage; }
    EntryPicturesPage *getThirdPage() const { return m_thirdPage; }

protected:
    void addPages() override;
    QString computePartName() const override;
    void saveRecord(ResultRowReader &connection) override;
    void publishSaved() override;
    void refreshPages() override;

private:
    QPointer<ThreePageEditorFirstPage> m_firstPage;
    QPointer<EntryItemsPage> m_secondPage;
    QPointer<EntryPicturesPage> m_thirdPage;
};

} // namespace quillmere
