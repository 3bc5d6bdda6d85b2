/*
 * Lays out a name field and a group of numbered caption fields, and recomputes completeness from
 * the name whenever it changes.
 */
#include "wizards/NewRecordPageC.h"

#include "model/AppConstants.h"
#include "platform/ui/wizards/PageCompleteListener.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace quillmere {

NewRecordPageC::NewRecordPageC()
    : RecordWizardPage(AppConstants::KIND_RECORD_C, AppConstants::DESCRIPTION_RECORD_C)
{ }

void NewRecordPageC::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setColumnStretch(1, 1);
    setControl(container);

    addLabel(grid, 0, 0, AppConstants::KIND_RECORD_C);
    m_nameText = addText(grid, 0, 1, 1, NAME_LIMIT, QStringLiteral("nameText"));
    (new platform::PageCompleteListener([this] { updatePageComplete(); }, this))
        ->watch(m_nameText, &QLineEdit::textChanged);

    // The captions have a grid of their own, so their row numbers are independent of the page's
    // grid, where the whole group takes row 1.
    auto *group = new QGroupBox(AppConstants::translated(AppConstants::LABEL_COLUMNS), container);
    auto *columns = new QGridLayout(group);
    columns->setColumnStretch(1, 1);
    grid->addWidget(group, 1, 0, 1, 2);
    grid->setRowMinimumHeight(1, 0);
    grid->setRowStretch(2, 1);

    int row = 0;
    // The row runs ahead of i once spacers come in. Captions 1 to 6 take rows 0 to 5; row 6 is a
    // spacer before captions 7 and 8 in rows 7 and 8, row 9 one before rows 10 and 11, and row 12
    // one before rows 13 and 14.
    for (int i = 0; i < TEXT_COUNT; ++i) {
        // Columns 7 to 12 stand in three pairs, each set apart from the last.
        if (i >= 6 && i % 2 == 0)
            columns->setRowMinimumHeight(row++, 10);
        auto *label = new QLabel(
            AppConstants::translated(AppConstants::LABEL_COLUMN).arg(i + 1) + QLatin1Char(':'),
            group);
        columns->addWidget(label, row, 0);
        m_texts[i] = new QLineEdit(group);
        // Object names and labels count from 1 while getText counts from 0, so getText(0) reads
        // "text1".
        m_texts[i]->setObjectName(QStringLiteral("text%1").arg(i + 1));
        m_texts[i]->setMaxLength(TEXT_LIMIT);
        columns->addWidget(m_texts[i], row++, 1);
    }

    m_nameText->setFocus();
    updatePageComplete();
}

void NewRecordPageC::updatePageComplete()
{
    // The captions play no part here; all of them may stay blank.
    setPageComplete(platform::PageCompleteListener::holds(
        platform::PageCompleteListener::Condition::TrimmedTextPresent, m_nameText->text()));
}

} // namespace quillmere
