#pragma once

#include "wizards/RecordWizard.h"

namespace quillmere {

class NewRecordPageD;

// Creates a text profile under the chosen parent and column set. A store failure other than a
// broken constraint shows the database's own error.
class NewRecordWizardD : public RecordWizard
{
    Q_OBJECT

public:
    NewRecordWizardD();

protected:
    platform::WizardPage *createPage() override;
    NewRecord newRecord() override;
    QString storeFailureMessage(const platform::SqlError &error) const override;
};

} // namespace quillmere
