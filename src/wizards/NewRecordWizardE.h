#pragma once

#include "wizards/RecordWizard.h"

namespace quillmere {

class NewRecordPageE;

// Creates a profile list with its entries, inserted together.
class NewRecordWizardE : public RecordWizard
{
    Q_OBJECT

public:
    NewRecordWizardE();

protected:
    platform::WizardPage *createPage() override;
    NewRecord newRecord() override;
};

} // namespace quillmere
