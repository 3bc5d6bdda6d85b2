#include "pages/SecondaryFormPage.h"

#include "editors/SecondaryEditorRecordContext.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "model/TextDetailsRecord.h"
#include "pages/RecordPageFields.h"
#include "platform/base/JavaText.h"
#include "platform/ui/forms/BlankRestoreFocusListener.h"
#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace quillmere {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("SecondaryFormPage", text);
}

using Getter = std::optional<QString> (TextDetailsRecord::*)() const;
using Setter = void (TextDetailsRecord::*)(std::optional<QString>);

struct DetailRow
{
    const char *label;
    Getter get;
    Setter set;
};

// The rows in their order on the page; a row that begins a group stands apart
// from the one above.
const DetailRow DETAIL_ROWS[SecondaryFormPage::TEXT_COUNT] = {
    { QT_TRANSLATE_NOOP("SecondaryFormPage", "Text 1"), &TextDetailsRecord::getText1,
        &TextDetailsRecord::setText1 },
    { QT_TRANSLATE_NOOP("SecondaryFormPage", "Text 2"), &TextDetailsRecord::getText2,
        &TextDetailsRecord::setText2 },
    { QT_TRANSLATE_NOOP("SecondaryFormPage", "Text 3"), &TextDetailsRecord::getText3,
        &TextDetailsRecord::setText3 },
    { QT_TRANSLATE_NOOP("SecondaryFormPage", "Text 4"), &TextDetailsRecord::getText4,
        &TextDetailsRecord::setText4 },
    { QT_TRANSLATE_NOOP("SecondaryFormPage", "Text 5"), &TextDetailsRecord::getText5,
        &TextDetailsRecord::setText5 },
    { QT_TRANSLATE_NOOP("SecondaryFormPage", "Text 6"), &TextDetailsRecord::getText6,
        &TextDetailsRecord::setText6 },
    { QT_TRANSLATE_NOOP("SecondaryFormPage", "Text 7"), &TextDetailsRecord::getText7,
        &TextDetailsRecord::setText7 },
    { QT_TRANSLATE_NOOP("SecondaryFormPage", "Text 8"), &TextDetailsRecord::getText8,
        &TextDetailsRecord::setText8 },
    { QT_TRANSLATE_NOOP("SecondaryFormPage", "Text 9"), &TextDetailsRecord::getText9,
        &TextDetailsRecord::setText9 },
    { QT_TRANSLATE_NOOP("SecondaryFormPage", "Text 10"), &TextDetailsRecord::getText10,
        &TextDetailsRecord::setText10 },
    { QT_TRANSLATE_NOOP("SecondaryFormPage", "Text 11"), &TextDetailsRecord::getText11,
        &TextDetailsRecord::setText11 },
    { QT_TRANSLATE_NOOP("SecondaryFormPage", "Text 12"), &TextDetailsRecord::getText12,
        &TextDetailsRecord::setText12 },
};

bool beginsGroup(int row)
{
    return row == 1 || row == 7 || row == 9 || row == 11;
}

constexpr int GROUP_INDENT = 10;

QString labelText(const char *label)
{
    return translated(label) + QLatin1Char(':');
}

} // namespace

SecondaryFormPage::SecondaryFormPage(platform::FormEditor *editor,
    SecondaryEditorRecordContext *context, TextStateKeyListener *keyListener,
    TextStateMouseListener *mouseListener, TextStateFocusListener *focusListener)
    : AppFormPageBase(editor, QString::fromLatin1(PAGE_ID), tr("Text Details"))
    , m_context(context)
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
{ }

QLineEdit *SecondaryFormPage::getDetailText(int row) const
{
    if (row < 1 || row > TEXT_COUNT)
        return nullptr;
    return m_detailTexts[static_cast<std::size_t>(row - 1)];
}

void SecondaryFormPage::createFormContent(platform::ManagedForm *managedForm)
{
    platform::ScrolledForm *form = managedForm->getForm();
    managedForm->getToolkit().decorateFormHeading(form);
    form->setText(tr("Text Details") + tr(": ") + tr("Name and Texts"));

    auto *columns = new platform::ColumnLayout(form->getBody(), 2, 2);
    columns->setColumnSpacing(10, 10);
    columns->setMargins(5, 10, 5, 10);

    m_updating = true;
    createNameSection(managedForm);
    createDetailsSection(managedForm);
    m_updating = false;
}

void SecondaryFormPage::createNameSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    platform::Section *section
        = createSection(managedForm, tr("Name"), tr("The name under which the record is listed."));
    QWidget *client = section->getClient();
    auto *grid = new platform::GridLayout(client, 2);
    grid->setMarginWidth(5);
    grid->setMarginHeight(5);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(10);

    GridData labelData;
    labelData.verticalIndent = GROUP_INDENT;
    toolkit.createLabel(
        client, labelText(QT_TRANSLATE_NOOP("SecondaryFormPage", "Name")), labelData);
    GridData fieldData(GridData::FILL_HORIZONTAL);
    fieldData.verticalIndent = GROUP_INDENT;
    m_nameText = toolkit.createText(
        client, m_context->getWorking()->getName().value_or(QString()), fieldData);
    m_nameText->setObjectName(QStringLiteral("nameText"));
    m_nameText->setMaxLength(NAME_LIMIT);

    SecondaryEditorRecordContext *context = m_context;
    new platform::BlankRestoreFocusListener(
        m_nameText, [context] { return context->getStored()->getName().value_or(QString()); },
        this);
    listenTo(m_nameText, &TextDetailsRecord::setName);
}

void SecondaryFormPage::createDetailsSection(platform::ManagedForm *managedForm)
{
    using platform::GridData;
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    platform::Section *section
        = createSection(managedForm, tr("Details"), tr("Twelve further texts of the record."));
    QWidget *client = section->getClient();
    auto *grid = new platform::GridLayout(client, 2);
    grid->setVerticalSpacing(10);

    const TextDetailsRecord &working = *m_context->getWorking();
    for (int row = 1; row <= TEXT_COUNT; ++row) {
        const DetailRow &detail = DETAIL_ROWS[row - 1];
        const int indent = beginsGroup(row) ? GROUP_INDENT : 0;
        GridData labelData;
        labelData.verticalIndent = indent;
        toolkit.createLabel(client, labelText(detail.label), labelData);
        GridData fieldData(GridData::FILL_HORIZONTAL);
        fieldData.verticalIndent = indent;
        QLineEdit *field
            = toolkit.createText(client, (working.*detail.get)().value_or(QString()), fieldData);
        field->setObjectName(QStringLiteral("text%1").arg(row));
        field->setMaxLength(TEXT_LIMIT);
        m_detailTexts[static_cast<std::size_t>(row - 1)] = field;
        listenTo(field, detail.set);
    }
}

void SecondaryFormPage::listenTo(QLineEdit *field, Setter setter)
{
    RecordPageFields::attachShared(field, m_keyListener, m_mouseListener, m_focusListener);
    connect(field, &QLineEdit::textChanged, this, [this, setter](const QString &text) {
        if (m_updating)
            return;
        const QString trimmed = platform::JavaText::trim(text);
        (m_context->getWorking().get()->*setter)(
            trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed));
        m_context->updateDirtyState();
    });
}

} // namespace quillmere
