#pragma once

#include "platform/base/EventAdmin.h"
#include "platform/base/Object.h"
#include "platform/ui/viewers/ElementList.h"
#include "platform/ui/wizards/WizardPage.h"

#include <QPushButton>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;

namespace quillmere {

namespace platform {
class ComboViewer;
class DateTimeField;
} // namespace platform

class RecordRegistry;

// The page of a creation wizard: named and titled by its record kind, with
// its own description and the shared banner, and the makers of the fields its
// pages have in common. Event subscriptions taken with follow() end when the
// dialog closes.
class RecordWizardPage : public platform::WizardPage
{
    Q_OBJECT

public:
    // kindName and description: untranslated texts of AppConstants.
    RecordWizardPage(const char *kindName, const char *description);
    // A page named and titled by a text already translated.
    RecordWizardPage(const QString &title, const char *description);
    ~RecordWizardPage() override;

    void dispose() override;

    // The id of the record, or nothing for a null or id-less one.
    template<typename T>
    static std::optional<int32_t> idOf(const std::shared_ptr<T> &record)
    {
        return record ? record->getId() : std::nullopt;
    }
    // The viewer's first selected element as a T, or null.
    template<typename T>
    static std::shared_ptr<T> selected(const platform::ComboViewer *viewer)
    {
        return viewer ? std::dynamic_pointer_cast<T>(firstSelected(*viewer)) : nullptr;
    }
    // The element of the viewer whose id is given, or null.
    template<typename T>
    static std::shared_ptr<T> withId(const platform::ComboViewer &viewer, int32_t id)
    {
        for (const platform::ObjectPtr &element : elementsOf(viewer)) {
            const auto record = std::dynamic_pointer_cast<T>(element);
            if (record && record->getId() == id)
                return record;
        }
        return nullptr;
    }
    // A viewer input over a registry list (or a group index list); null gives none.
    template<typename List>
    static platform::ObjectPtr inputOf(const List &list)
    {
        platform::ElementList elements;
        if (list)
            elements.assign(list->begin(), list->end());
        return listInput(std::move(elements));
    }

    // Selects the element (first element when null) and scrolls to it.
    static void selectOrFirst(platform::ComboViewer &viewer, const platform::ObjectPtr &element);
    static void selectFirst(platform::ComboViewer &viewer);

    // A viewer input over the given elements.
    static platform::ObjectPtr listInputOf(platform::ElementList elements)
    {
        return listInput(std::move(elements));
    }

protected:
    // The registry the page's lists come from.
    RecordRegistry &registry() const;
    void follow(const char *topic, std::function<void()> handler);

    // "<text>:" in the next cell of the grid.
    static QLabel *addLabel(QGridLayout *grid, int row, int column, const char *text);
    static QLineEdit *addText(
        QGridLayout *grid, int row, int column, int span, int maxLength, const QString &objectName);
    // A read-only combo with a viewer showing ModelLabelProvider's labels, sorted
    // by label when asked.
    static platform::ComboViewer *addCombo(
        QGridLayout *grid, int row, int column, int span, const QString &objectName, bool sorted);
    // A date-and-time field in the activator's pattern, empty until set.
    static platform::DateTimeField *addDateTimeField(
        QGridLayout *grid, int row, int column, int span, const QString &objectName);
    // The small button beside a list.
    static QPushButton *addListButton(
        QGridLayout *grid, int row, int column, const char *text, const QString &objectName);

    // The window the page is shown in, for the dialogs it opens.
    QWidget *shell() const;
    // Opens the value list of the class over the page; the page's lists follow
    // the stored change through the registry's events.
    void editList(std::type_index listClass) const;

    static bool hasSelection(const platform::ComboViewer *viewer);
    // The row chosen in the viewer's combo, -1 for none (or no viewer).
    static int choiceIndex(const platform::ComboViewer *viewer);

    // The trimmed text, and the same or nothing when blank.
    static QString trimmed(const QLineEdit *field);
    static std::optional<QString> optionalText(const QLineEdit *field);

private:
    static platform::ObjectPtr firstSelected(const platform::ComboViewer &viewer);
    static platform::ElementList elementsOf(const platform::ComboViewer &viewer);
    static platform::ObjectPtr listInput(platform::ElementList elements);

    std::vector<platform::EventSubscription> m_subscriptions;
};

} // namespace quillmere
