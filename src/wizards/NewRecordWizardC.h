#pragma once

#include "wizards/RecordWizard.h"

namespace quillmere {

class NewRecordPageC;

// Creates a column set: a name and the captions of its twelve columns.
class NewRecordWizardC : public RecordWizard
{
    Q_OBJECT

public:
    NewRecordWizardC();

protected:
    platform::WizardPage *createPage() override;
    NewRecord newRecord() override;
};

} // namespace quillmere
