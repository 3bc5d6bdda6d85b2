#pragma once

#include "wizards/RecordWizard.h"

namespace quillmere {

class NewRecordPageF;

// Creates a note list with its note, picture and flag.
class NewRecordWizardF : public RecordWizard
{
    Q_OBJECT

public:
    NewRecordWizardF();

protected:
    platform::WizardPage *createPage() override;
    NewRecord newRecord() override;
};

} // namespace quillmere
