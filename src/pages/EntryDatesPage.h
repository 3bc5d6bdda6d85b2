#pragma once

#include "model/EntryLookupSetItem.h"
#include "pages/PositionedItemListPage.h"
#include "platform/ui/dialogs/DateTimeField.h"

#include <QPlainTextEdit>

namespace quillmere {

// The second page of the entry editor: the entry's dated items in their order
// (names made by Add), and the selected item's two dates and three texts,
// written into the item as they are edited. A text is kept as a note of the
// item, made when the text is typed and removed when it is cleared.
class EntryDatesPage final : public PositionedItemListPage<EntryLookupSetItem>
{
public:
    EntryDatesPage(platform::FormEditor *editor, RecordQueryHelper *context,
        TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
        TextStateFocusListener *focusListener);

    platform::DateTimeField *getFirstDate() const { return m_firstDate; }
    platform::DateTimeField *getSecondDate() const { return m_secondDate; }
    // 1 to 3.
    QPlainTextEdit *getText(int number) const;
    platform::Section *getDetailsSection() const { return m_detailsSection; }
    platform::Section *getNotesSection() const { return m_notesSection; }

protected:
    std::unique_ptr<Wizard> createWizard() const override;
    void createDetailSections(platform::ManagedForm *managedForm) override;
    std::vector<platform::Section *> detailSections() const override;
    void fillDetails(const EntryLookupSetItem *item) override;
    QString formText() const override;
    QString listTitle() const override;
    QString listDescription() const override;
    QString removeTitle() const override;
    QString removeQuestion() const override;

private:
    QPlainTextEdit *createText(QWidget *client, int number, const platform::LayoutData &data);
    void textEdited(int number);
    void dateEdited(platform::DateTimeField *field);

    QPointer<platform::Section> m_detailsSection;
    QPointer<platform::Section> m_notesSection;
    QPointer<platform::DateTimeField> m_firstDate;
    QPointer<platform::DateTimeField> m_secondDate;
    std::array<QPointer<QPlainTextEdit>, 3> m_texts;
    // Whether each date field was empty when the item was last shown.
    bool m_firstDateEmpty = true;
    bool m_secondDateEmpty = true;
};

} // namespace quillmere
