#pragma once

#include "wizards/RecordWizard.h"

namespace quillmere {

class NewEntryWizardPage;

// Creates an entry from its page's dates, times and chosen record. The editor's name is the kind,
// ": " and the first date with its first time in the locale's short form.
class NewEntryWizard : public RecordWizard
{
    Q_OBJECT

public:
    NewEntryWizard();

protected:
    platform::WizardPage *createPage() override;
    NewRecord newRecord() override;
};

} // namespace quillmere
