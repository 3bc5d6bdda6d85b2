#pragma once

#include "platform/ui/dialogs/DateTimeField.h"
#include <QPushButton>

#include "pages/EntityDetailsPageBase.h"


namespace quillmere {

class LengthUnitConverter;

// The details page of a measure item with a kind or a date: besides the
// shared rows it edits the item's date and time, its kind (from the shown
// catalogue values, edited beside it), two lengths in centimetres or inches
// (following the length preference live) and a line of text. The first date
// picked in an empty field becomes the entry's own date and time.
class EntitySectionComposite : public EntityDetailsPageBase
{
    Q_OBJECT

public:
    EntitySectionComposite(EntityDetailsOwner &owner, std::shared_ptr<Weight> weight,
        std::shared_ptr<LengthUnitConverter> lengthUnit, SharedListeners listeners);
    ~EntitySectionComposite() override;

    platform::DateTimeField *getDateTime() const { return m_dateTime; }
    platform::ComboViewer *getChoiceViewer() const { return m_choiceViewer; }
    QPushButton *getBrowseButton() const { return m_browseButton; }
    QLineEdit *getLengthText(int which) const;
    QLabel *getLengthUnit(int which) const;
    QLineEdit *getLineText() const { return m_lineText; }

    void lengthUnitChanged();
    void datePatternChanged(const QString &pattern);
    void choiceListChanged();

protected:
    void createMainRows(platform::FormToolkit &toolkit, QWidget *client) override;
    void refreshOwnRows(const EntryMeasureItem &item) override;

private:
    void dateSelected();
    void writeLength(int which);
    platform::ObjectPtr choiceInput() const;

    std::shared_ptr<LengthUnitConverter> m_lengthUnit;
    QPointer<platform::DateTimeField> m_dateTime;
    QPointer<platform::ComboViewer> m_choiceViewer;
    QPointer<QPushButton> m_browseButton;
    QPointer<QLineEdit> m_lengthTexts[2];
    QPointer<QLabel> m_lengthUnits[2];
    QPointer<QLineEdit> m_lineText;
    bool m_dateWasEmpty = true;
};

} // namespace quillmere
