#pragma once

#include "model/EntryLabelledDateItem.h"
#include "pages/PositionedItemListPage.h"
#include "platform/ui/dialogs/DateTimeField.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace quillmere {

// The page of the entry editor for the entry's labelled dates: the items in
// their order (names made by Add), and the selected item's date, its label
// (kept as the item's note: made when typed, removed when cleared) and its
// text, written into the item as they are edited. The text is the name the
// list shows.
class EntryDetailsPage final : public PositionedItemListPage<EntryLabelledDateItem>
{
public:
    EntryDetailsPage(platform::FormEditor *editor, RecordQueryHelper *context,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);

    platform::DateTimeField *getDateField() const { return m_date; }
    QLineEdit *getLabelText() const { return m_labelText; }
    QPlainTextEdit *getText() const { return m_text; }
    platform::Section *getDetailsSection() const { return m_detailsSection; }

protected:
    std::unique_ptr<Wizard> createWizard() const override;
    void createDetailSections(platform::ManagedForm *managedForm) override;
    std::vector<platform::Section *> detailSections() const override;
    void fillDetails(const EntryLabelledDateItem *item) override;
    QString formText() const override;
    QString listTitle() const override;
    QString listDescription() const override;
    QString removeTitle() const override;
    QString removeQuestion() const override;

private:
    void labelEdited();
    void textEdited();
    void dateEdited();

    QPointer<platform::Section> m_detailsSection;
    QPointer<platform::DateTimeField> m_date;
    QPointer<QLineEdit> m_labelText;
    QPointer<QPlainTextEdit> m_text;
};

} // namespace quillmere
