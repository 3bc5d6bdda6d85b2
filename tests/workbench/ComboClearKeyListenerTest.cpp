/*
 * Presses one key on a combo box that has the listener attached, then checks the index, the text,
 * the signals and the choices. Delete has to clear the choice without a change signal, while the
 * other keys leave the second entry chosen.
 */
#include "workbench/ComboClearKeyListener.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace quillmere::test {
namespace {

struct ComboCase
{
    const char *name;
    bool editable;
    Qt::Key key;
    // -1 is Qt's index for no current entry.
    int expectedIndex;
    QString expectedText;
};

TEST(ComboClearKeyListener, deleteEmptiesTheComboSilentlyAndOtherKeysLeaveIt)
{
    const ComboCase cases[] = {
        { "Delete, read-only", false, Qt::Key_Delete, -1, QString() },
        { "Delete, editable", true, Qt::Key_Delete, -1, QString() },
        { "Backspace, read-only", false, Qt::Key_Backspace, 1, QStringLiteral("pears") },
        { "Escape, editable", true, Qt::Key_Escape, 1, QStringLiteral("pears") },
    };
    ComboClearKeyListener listener;
    for (const ComboCase &c : cases) {
        SCOPED_TRACE(c.name);
        QComboBox combo;
        combo.setEditable(c.editable);
        combo.addItems({ QStringLiteral("apples"), QStringLiteral("pears") });
        combo.setCurrentIndex(1);
        listener.attach(&combo);
        // The spies start only after the entries are added and index 1 is set, so the signals of
        // that setup are not counted and zero speaks for the key press alone.
        QSignalSpy indexChanges(&combo, &QComboBox::currentIndexChanged);
        QSignalSpy textChanges(&combo, &QComboBox::currentTextChanged);

        QTest::keyClick(&combo, c.key);
        EXPECT_EQ(combo.currentIndex(), c.expectedIndex);
        EXPECT_EQ(combo.currentText(), c.expectedText);
        EXPECT_EQ(indexChanges.count(), 0) << "nothing behind the combo hears of it";
        EXPECT_EQ(textChanges.count(), 0);
        EXPECT_EQ(combo.count(), 2) << "the choices stay";
    }
}

} // namespace
} // namespace quillmere::test
