/*
 * Supplies what the creation pages share: grid fields made to one pattern, helpers that read and
 * set combo viewers, and access to the registry and its events. The field makers give each widget
 * the grid's parent widget as its parent, so the grid must already be installed on a container,
 * and place it in the given cell. Subscriptions collected by follow stay in the page until dispose
 * drops them.
 */
#include "wizards/RecordWizardPage.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "editors/ValueListEditListener.h"
#include "model/AppConstants.h"
#include "pages/SharedTextTable.h"
#include "platform/base/JavaText.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/ViewerSorter.h"
#include "workbench/ModelLabelProvider.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quillmere {

RecordWizardPage::RecordWizardPage(const char *kindName, const char *description)
    : platform::WizardPage(AppConstants::translated(kindName), AppConstants::translated(kindName),
        SharedTextTable::getImage(QString::fromLatin1(SharedTextTable::IMAGE_WIZARD_BANNER)))
{
    setDescription(AppConstants::translated(description));
}

RecordWizardPage::RecordWizardPage(const QString &title, const char *description)
    : platform::WizardPage(title, title,
        SharedTextTable::getImage(QString::fromLatin1(SharedTextTable::IMAGE_WIZARD_BANNER)))
{
    setDescription(AppConstants::translated(description));
}

RecordWizardPage::~RecordWizardPage() = default;

void RecordWizardPage::dispose()
{
    // Dropped before the base class disposes the page, so that no handler is still subscribed
    // while the page is taken down.
    m_subscriptions.clear();
    platform::WizardPage::dispose();
}

RecordRegistry &RecordWizardPage::registry() const
{
    // Needs a running activator: unlike addDateTimeField, it has no fallback for a null one.
    return *AppActivator::getDefault()->getRecordRegistry();
}

void RecordWizardPage::follow(const char *topic, std::function<void()> handler)
{
    // The handler gets no event data, so it has to read whatever changed for itself. The returned
    // subscription is kept so that dispose can end it.
    m_subscriptions.push_back(
        AppActivator::getDefault()->getEventAdmin().subscribe(QString::fromLatin1(topic),
            [handler = std::move(handler)](const platform::Event &) { handler(); }));
}

QLabel *RecordWizardPage::addLabel(QGridLayout *grid, int row, int column, const char *text)
{
    auto *label
        = new QLabel(AppConstants::translated(text) + QLatin1Char(':'), grid->parentWidget());
    grid->addWidget(label, row, column);
    return label;
}

QLineEdit *RecordWizardPage::addText(
    QGridLayout *grid, int row, int column, int span, int maxLength, const QString &objectName)
{
    auto *field = new QLineEdit(grid->parentWidget());
    field->setObjectName(objectName);
    // The limit also cuts text set by code, not just typing.
    field->setMaxLength(maxLength);
    grid->addWidget(field, row, column, 1, span);
    return field;
}

platform::ComboViewer *RecordWizardPage::addCombo(
    QGridLayout *grid, int row, int column, int span, const QString &objectName, bool sorted)
{
    auto *viewer = new platform::ComboViewer(grid->parentWidget());
    viewer->getCombo()->setObjectName(objectName);
    // Long labels must not widen the dialog beyond the screen.
    viewer->getCombo()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With the policy above, the width hint comes from 20 characters plus an icon, not from the
    // longest entry; Expanding still lets the combo fill its cell.
    viewer->getCombo()->setMinimumContentsLength(20);
    viewer->getCombo()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewer->setContentProvider(std::make_shared<platform::ArrayContentProvider>());
    viewer->setLabelProvider(std::make_shared<ModelLabelProvider>());
    if (sorted)
        viewer->setComparator(std::make_shared<platform::ViewerSorter>());
    grid->addWidget(viewer->getControl(), row, column, 1, span);
    return viewer;
}

platform::DateTimeField *RecordWizardPage::addDateTimeField(
    QGridLayout *grid, int row, int column, int span, const QString &objectName)
{
    auto *field = new platform::DateTimeField(
        platform::DateTimeField::Kind::DateTime, grid->parentWidget());
    field->setObjectName(objectName);
    const AppActivator *activator = AppActivator::getDefault();
    // The default pattern serves both a missing activator and an unset preference, so the field
    // gets a date part in either case; the time suffix is added after it.
    const QString datePattern = activator ? activator->getDatePattern().value_or(
                                    QString::fromLatin1(AppActivator::DATE_PATTERN_DEFAULT))
                                          : QString::fromLatin1(AppActivator::DATE_PATTERN_DEFAULT);
    field->setPattern(datePattern + QLatin1String(AppActivator::TIME_SUFFIX));
    field->setNullText(AppConstants::translated(AppConstants::EMPTY_DATE));
    field->setMinimumWidth(175);
    grid->addWidget(field, row, column, 1, span, Qt::AlignLeft);
    return field;
}

QPushButton *RecordWizardPage::addListButton(
    QGridLayout *grid, int row, int column, const char *text, const QString &objectName)
{
    auto *button = new QPushButton(AppConstants::translated(text), grid->parentWidget());
    button->setObjectName(objectName);
    button->setFixedSize(22, 22);
    grid->addWidget(button, row, column);
    return button;
}

QWidget *RecordWizardPage::shell() const
{
    // Null until the page has its control, so a dialog opened earlier would get no parent window.
    return getControl() ? getControl()->window() : nullptr;
}

void RecordWizardPage::editList(std::type_index listClass) const
{
    // A temporary is built and called at once, which reuses the listener's action without
    // connecting it to a button.
    ValueListEditListener(shell(), listClass)();
}

void RecordWizardPage::selectOrFirst(
    platform::ComboViewer &viewer, const platform::ObjectPtr &element)
{
    // A null element means no preference, so the first row is taken; an empty viewer then gets no
    // selection.
    if (element)
        viewer.setSelection(platform::ElementList { element }, true);
    else
        selectFirst(viewer);
}

void RecordWizardPage::selectFirst(platform::ComboViewer &viewer)
{
    if (viewer.getItemCount() > 0)
        viewer.setSelection(platform::ElementList { viewer.getElementAt(0) }, true);
}

bool RecordWizardPage::hasSelection(const platform::ComboViewer *viewer)
{
    // Row 0 is a valid choice, hence the test for >= 0 and not > 0. A null viewer gives -1 and so
    // counts as no selection.
    return choiceIndex(viewer) >= 0;
}

int RecordWizardPage::choiceIndex(const platform::ComboViewer *viewer)
{
    return viewer ? viewer->getCombo()->currentIndex() : -1;
}

QString RecordWizardPage::trimmed(const QLineEdit *field)
{
    return platform::JavaText::trim(field->text());
}

std::optional<QString> RecordWizardPage::optionalText(const QLineEdit *field)
{
    // Text of blanks alone becomes nothing, and " ab " becomes "ab".
    QString text = trimmed(field);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

platform::ObjectPtr RecordWizardPage::firstSelected(const platform::ComboViewer &viewer)
{
    const platform::ElementList elements = viewer.getSelectedElements();
    // An empty selection becomes a null pointer, which the cast in selected passes on as null.
    return elements.empty() ? nullptr : elements.front();
}

platform::ElementList RecordWizardPage::elementsOf(const platform::ComboViewer &viewer)
{
    platform::ElementList elements;
    for (int i = 0; i < viewer.getItemCount(); ++i)
        elements.push_back(viewer.getElementAt(i));
    return elements;
}

platform::ObjectPtr RecordWizardPage::listInput(platform::ElementList elements)
{
    return platform::ListInput::ofElements(std::move(elements));
}

} // namespace quillmere
