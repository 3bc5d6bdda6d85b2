#pragma once

#include "wizards/RecordWizard.h"

namespace quillmere {

class NewRecordPageB;

// Creates a detail profile; the second reference is kept only when the first reference's id is 10.
class NewRecordWizardB : public RecordWizard
{
    Q_OBJECT

public:
    NewRecordWizardB();

protected:
    platform::WizardPage *createPage() override;
    NewRecord newRecord() override;
};

} // namespace quillmere
