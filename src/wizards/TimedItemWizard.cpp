/*
 * Turns what the user enters on one page into a new EntryCodedSpanItem. createControl lays out the
 * widgets, the getters read them on demand, and buildResult copies the values into the item. The
 * page's completeness rests on the combo's selection alone; selection changes and registry notices
 * both end in updatePageComplete. The widgets are held in QPointers, so the date and size getters
 * give nothing before createControl has run or after the widgets are gone.
 */
#include "wizards/TimedItemWizard.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/EntryCodedSpanItem.h"
#include "model/EntryRecord.h"
#include "model/SimpleLookupB.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/viewers/ComboViewer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace quillmere {

namespace {

// Runs parallel to m_sizes: index 0 (Large) gives T, 1 (Medium) N and 2 (Small) M. Reordering one
// array without the other would store the wrong letter.
constexpr char16_t SIZE_CODES[3] = { u'T', u'N', u'M' };

} // namespace

TimedItemWizardPage::TimedItemWizardPage()
    : RecordWizardPage(
          childWizardTitle(AppConstants::KIND_TIMED_ITEM), AppConstants::DESCRIPTION_TIMED_ITEM)
{
    // The topic can fire before createControl has run; valuesChanged then returns early, and
    // createControl later loads the list as it stands at that time.
    follow(RecordRegistry::TOPIC_SIMPLE_LOOKUP_B, [this] { valuesChanged(); });
    setPageComplete(false);
}

void TimedItemWizardPage::createControl(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *grid = new QGridLayout(container);
    grid->setVerticalSpacing(10);
    setControl(container);

    grid->addWidget(new QLabel(tr("Span value:"), container), 0, 0);
    m_linkedViewer = addCombo(grid, 0, 1, 3, QStringLiteral("linkedCombo"), true);
    m_linkedViewer->setInput(inputOf(registry().getSimpleLookupBList()));
    connect(m_linkedViewer, &platform::StructuredViewer::selectionChanged, this,
        &TimedItemWizardPage::updatePageComplete);

    grid->addWidget(new QLabel(tr("Text:"), container), 1, 0);
    m_textField = new QLineEdit(container);
    m_textField->setObjectName(QStringLiteral("textField"));
    m_textField->setMaxLength(40);
    grid->addWidget(m_textField, 1, 1, 1, 3);

    const AppActivator *activator = AppActivator::getDefault();
    // The time suffix is added to whichever date pattern applies, the configured one or the
    // default, so both fields show a time as well.
    const QString pattern = activator->getDatePattern().value_or(
                                QString::fromLatin1(AppActivator::DATE_PATTERN_DEFAULT))
        + QLatin1String(AppActivator::TIME_SUFFIX);
    const QString captions[2] = { tr("From:"), tr("To:") };
    // Pointers to the two members let one loop fill both: i = 0 sets m_firstDate in grid row 2, i
    // = 1 sets m_secondDate in row 3.
    QPointer<platform::DateTimeField> *fields[2] = { &m_firstDate, &m_secondDate };
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(new QLabel(captions[i], container), 2 + i, 0);
        auto *field = new platform::DateTimeField(platform::DateTimeField::Kind::DateTime, container);
        field->setObjectName(i == 0 ? QStringLiteral("firstDate") : QStringLiteral("secondDate"));
        field->setPattern(pattern);
        field->setNullText(AppConstants::translated(AppConstants::EMPTY_DATE));
        field->setMinimumWidth(175);
        grid->addWidget(field, 2 + i, 1, 1, 3, Qt::AlignLeft);
        *fields[i] = field;
    }

    grid->addWidget(new QLabel(tr("Size:"), container), 4, 0);
    const QString sizes[3] = { tr("&Large"), tr("&Medium"), tr("&Small") };
    // Radio buttons with the same parent exclude each other in Qt, so at most one is checked. None
    // is checked here, which leaves the size open until the user picks one.
    for (int i = 0; i < 3; ++i) {
        m_sizes[i] = new QRadioButton(sizes[i], container);
        m_sizes[i]->setObjectName(QStringLiteral("sizeChoice%1").arg(i + 1));
        grid->addWidget(m_sizes[i], 4, 1 + i);
    }
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(5, 1);
    updatePageComplete();
}

std::optional<QDateTime> TimedItemWizardPage::getFirstDate() const
{
    return m_firstDate ? m_firstDate->getSelection() : std::nullopt;
}

std::optional<QDateTime> TimedItemWizardPage::getSecondDate() const
{
    return m_secondDate ? m_secondDate->getSelection() : std::nullopt;
}

std::optional<QChar> TimedItemWizardPage::getCode() const
{
    // Checking Medium, for example, stops the loop at i = 1 and gives N. With no button checked
    // the loop runs out and the result is empty.
    for (int i = 0; i < 3; ++i) {
        if (m_sizes[i] && m_sizes[i]->isChecked())
            return QChar(SIZE_CODES[i]);
    }
    return std::nullopt;
}

std::shared_ptr<SimpleLookupB> TimedItemWizardPage::getLinkedRecord() const
{
    return selected<SimpleLookupB>(m_linkedViewer);
}

// The index is zero-based, 0 to 2; any other value gives null instead of reading past the array.
QRadioButton *TimedItemWizardPage::getSizeChoice(int index) const
{
    return index >= 0 && index < 3 ? m_sizes[index].data() : nullptr;
}

void TimedItemWizardPage::updatePageComplete()
{
    setPageComplete(hasSelection(m_linkedViewer));
}

void TimedItemWizardPage::valuesChanged()
{
    if (!m_linkedViewer)
        return;
    // The choice is read before setInput replaces the list and set again afterwards, so that a
    // refresh does not cost the user the selection. Completeness is then worked out anew.
    const platform::ElementList chosen = m_linkedViewer->getSelectedElements();
    m_linkedViewer->setInput(inputOf(registry().getSimpleLookupBList()));
    if (!chosen.empty())
        m_linkedViewer->setSelection(chosen, false);
    updatePageComplete();
}

TimedItemWizard::TimedItemWizard(std::shared_ptr<EntryRecord> entry)
    : ChildRecordWizard(std::move(entry), AppConstants::CHILD_WIZARD_TITLE,
          AppConstants::KIND_TIMED_ITEM)
{ }

void TimedItemWizard::addPages()
{
    m_page = new TimedItemWizardPage();
    addPage(m_page);
}

std::shared_ptr<EntryCodedSpanItem> TimedItemWizard::buildResult()
{
    // Without a complete page there is no item. Completeness covers only the linked record, so
    // text, dates and size may still be empty and are passed on that way.
    if (!m_page || !m_page->isPageComplete())
        return nullptr;
    auto item = std::make_shared<EntryCodedSpanItem>();
    // A wizard without a parent entry still builds an item, with an empty parent id.
    item->setParentId(getParent() ? getParent()->getId() : std::nullopt);
    item->setLinkedRecord(m_page->getLinkedRecord());
    item->setFirstDate(m_page->getFirstDate());
    item->setSecondDate(m_page->getSecondDate());
    item->setText(m_page->getText());
    item->setCode(m_page->getCode());
    return item;
}

} // namespace quillmere
