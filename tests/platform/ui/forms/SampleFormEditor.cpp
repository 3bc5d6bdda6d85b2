/*
 * Builds a form editor with a single page of sample data, for layout tests and for looking at in a
 * window. addPages() adds a SamplePage, whose createFormContent() puts a column layout on the
 * form's body and then fills the body with three sections in a fixed order. Each section starts in
 * sectionClient(), which returns an empty composite; the section's own method then gives that
 * composite a layout before it creates controls in it. Tests find the controls by object name, so
 * a renamed control breaks them.
 */
#include "SampleFormEditor.h"

#include "platform/ui/forms/ColumnLayout.h"
#include "platform/ui/forms/FormControlHelper.h"
#include "platform/ui/forms/FormPage.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/forms/TableWrapLayout.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quillmere::platform::sample {

namespace {

class SamplePage : public FormPage
{
public:
    explicit SamplePage(FormEditor *editor)
        : FormPage(editor, "sample", "Overview")
    { }

protected:
    void createFormContent(ManagedForm *managedForm) override
    {
        FormToolkit &toolkit = managedForm->getToolkit();
        ScrolledForm *form = managedForm->getForm();
        toolkit.decorateFormHeading(form);
        form->setText("Sample record - Overview");
        // Minimum and maximum are both 2, so the number of columns does not depend on the width.
        // The layout is set before any section exists, and no section is added to it by hand: the
        // toolkit creates them in a body that already has its layout.
        auto *body = new ColumnLayout(form->getBody(), 2, 2);
        body->setColumnSpacing(10, 10);
        body->setMargins(0, 10, 5, 10);

        // The order decides the places, because each child goes to the shortest column so far. The
        // title section opens the left column, the items the still empty right one, and the
        // details go below whichever of the two is shorter.
        createTitleSection(toolkit, form->getBody());
        createItemsSection(toolkit, form->getBody());
        createDetailsSection(toolkit, form->getBody());
    }

private:
    // Makes an expanded section with a title and a description and returns its client, which has
    // no layout yet. The caller must set one before it creates controls in the client.
    static QWidget *sectionClient(
        FormToolkit &toolkit, QWidget *parent, const QString &title, const QString &description)
    {
        Section *section = toolkit.createSection(
            parent, Section::TITLE_BAR | Section::DESCRIPTION | Section::EXPANDED);
        section->setText(title);
        section->setDescription(description);
        QWidget *client = toolkit.createComposite(section);
        section->setClient(client);
        return client;
    }

    static void createTitleSection(FormToolkit &toolkit, QWidget *body)
    {
        QWidget *client = sectionClient(
            toolkit, body, "Title and note", "The name the record is listed by, and a note.");
        // A label takes one column and a field with a colspan of 2 the other two, so each pair
        // fills exactly one row.
        auto *layout = new TableWrapLayout(client, 3);
        layout->setVerticalSpacing(10);
        toolkit.createLabel(client, "Title:");
        TableWrapData titleData(TableWrapData::FILL_GRAB);
        titleData.colspan = 2;
        // This caps the width the field asks for, not the width it gets: with FILL_GRAB it still
        // fills its columns.
        titleData.maxWidth = 100;
        toolkit.createText(client, "Harvest notes", titleData)->setObjectName("titleText");
        toolkit.createLabel(
            client, "Note:", TableWrapData(TableWrapData::LEFT, TableWrapData::FILL));
        // Copied from the title's data, so the note keeps the same span, grab and cap and differs
        // only in its height.
        TableWrapData noteData = titleData;
        noteData.heightHint = 200;
        toolkit.createMultiLineText(client, "Picked early after a dry week.", noteData)
            ->setObjectName("noteText");
    }

    static void createItemsSection(FormToolkit &toolkit, QWidget *body)
    {
        QWidget *client = sectionClient(toolkit, body, "Items", "The items the record lists.");
        new GridLayout(client, 2);
        GridData holderData(GridData::FILL_HORIZONTAL | GridData::VERTICAL_ALIGN_BEGINNING);
        holderData.widthHint = 300;
        holderData.heightHint = 240;
        // The size hints sit on this holder, not on the table. The table fills the holder through
        // a box layout without margins.
        QWidget *holder = toolkit.createComposite(client, holderData);
        auto *holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        auto *table = new QTableWidget(4, 3, holder);
        table->setObjectName("itemsTable");
        table->setHorizontalHeaderLabels({ "Name", "Amount", "Unit" });
        table->horizontalHeader()->setStretchLastSection(true);
        const QStringList names { "Apples", "Pears", "Plums", "Quinces" };
        for (int row = 0; row < names.size(); ++row) {
            table->setItem(row, 0, new QTableWidgetItem(names[row]));
            table->setItem(row, 1, new QTableWidgetItem(QString::number(row * 3 + 2)));
            table->setItem(row, 2, new QTableWidgetItem("kg"));
        }
        holderLayout->addWidget(table);

        std::vector<QPushButton *> buttons;
        QWidget *box = FormControlHelper::createButtonBox(
            client, { "Add...", "Edit...", std::nullopt, "Remove" }, buttons, true);
        box->setObjectName("itemButtons");
        setLayoutData(box, GridData(GridData::VERTICAL_ALIGN_BEGINNING));
        const QStringList buttonNames { "addButton", "editButton", "removeButton" };
        // The names are matched to the buttons by position, and the empty entry in the labels has
        // no name here. A new button needs a name at the same position, or the index runs past the
        // list.
        for (size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->setObjectName(buttonNames[static_cast<int>(i)]);
    }

    static void createDetailsSection(FormToolkit &toolkit, QWidget *body)
    {
        QWidget *client
            = sectionClient(toolkit, body, "Details", "Where the record came from and what it is.");
        // Two label and field pairs make up the first row of four columns. In the second, the
        // label's one column and the combo's span of 3 add up to 4 again.
        auto *layout = new GridLayout(client, 4);
        layout->setMarginWidth(0);
        const GridData field(GridData::FILL_HORIZONTAL);
        toolkit.createLabel(client, "Origin:");
        toolkit.createText(client, "North orchard", field)->setObjectName("originText");
        toolkit.createLabel(client, "Code:");
        toolkit.createText(client, "NO-17", field)->setObjectName("codeText");
        toolkit.createLabel(client, "Kind:");
        auto *kind = new QComboBox(client);
        kind->setObjectName("kindCombo");
        kind->addItems({ "Fruit", "Vegetable", "Herb" });
        GridData kindData(GridData::FILL_HORIZONTAL);
        kindData.horizontalSpan = 3;
        // The combo is created directly and not by the toolkit, so its data is set and it is added
        // to the layout by hand.
        setLayoutData(kind, kindData);
        layout->addWidget(kind);
    }
};

} // namespace

void SampleFormEditor::addPages()
{
    addPage(new SamplePage(this));
}

} // namespace quillmere::platform::sample
