#include "wizards/DateTimeHelper.h"
#include "wizards/DecimalVerifyListener.h"
#include "wizards/DigitVerifyListener.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace quillmere::test {
namespace {

struct VerifyCase
{
    const char *text;
    QValidator::State digit;
    QValidator::State decimal;
};

TEST(VerifyListenersTest, acceptOnlyTheirCharacters)
{
    using S = QValidator::State;
    const VerifyCase cases[] = {
        { "", S::Acceptable, S::Acceptable },
        { "123", S::Acceptable, S::Acceptable },
        { "12a", S::Invalid, S::Invalid },
        { "-1", S::Invalid, S::Invalid },
        { " 1", S::Invalid, S::Invalid },
        { "1.5", S::Invalid, S::Acceptable },
        { ".5", S::Invalid, S::Acceptable },
        { ".", S::Invalid, S::Intermediate },
        { "1.2.3", S::Invalid, S::Invalid },
        { "1,5", S::Invalid, S::Invalid },
        { "1e5", S::Invalid, S::Invalid },
        { "+2", S::Invalid, S::Invalid },
    };
    const DigitVerifyListener digits;
    const DecimalVerifyListener decimals;
    for (const VerifyCase &c : cases) {
        QString text = QString::fromLatin1(c.text);
        int position = 0;
        EXPECT_EQ(digits.validate(text, position), c.digit) << c.text;
        EXPECT_EQ(decimals.validate(text, position), c.decimal) << c.text;
    }
}

TEST(VerifyListenersTest, theAlsoLettersOptionLetsLettersAndDigitsPassAndNothingElse)
{
    using S = QValidator::State;
    const std::pair<const char *, S> cases[] = {
        { "a1", S::Acceptable },
        { "12a", S::Acceptable },
        { "\u00e9t\u00e92", S::Acceptable },
        { "a 1", S::Invalid },
        { "a-1", S::Invalid },
        { "a.", S::Invalid },
    };
    const DigitVerifyListener lettersToo(true, nullptr);
    for (const auto &[text, state] : cases) {
        QString input = QString::fromUtf8(text);
        int position = 0;
        EXPECT_EQ(lettersToo.validate(input, position), state) << text;
    }
}

TEST(VerifyListenersTest, aFieldRefusesAPasteWholeAndAlwaysAllowsDeleting)
{
    QLineEdit field;
    DigitVerifyListener digits;
    field.setValidator(&digits);
    QTest::keyClicks(&field, QStringLiteral("12"));
    QApplication::clipboard()->setText(QStringLiteral("3a"));
    field.paste();
    EXPECT_EQ(field.text(), QStringLiteral("12"));
    QApplication::clipboard()->setText(QStringLiteral("34"));
    field.paste();
    EXPECT_EQ(field.text(), QStringLiteral("1234"));
    QTest::keyClick(&field, Qt::Key_Backspace);
    field.home(false);
    QTest::keyClick(&field, Qt::Key_Delete);
    EXPECT_EQ(field.text(), QStringLiteral("23"));
}

TEST(DateTimeHelperTest, combinesKeepsAndStartsLocalDays)
{
    const QDateTime day(QDate(2024, 3, 14), QTime(0, 0, 12, 345));
    const QDateTime time(QDate(2023, 1, 1), QTime(17, 45, 59, 999));
    EXPECT_EQ(DateTimeHelper::combineDateAndTime(day, time),
        QDateTime(QDate(2024, 3, 14), QTime(17, 45, 12, 345)));
    EXPECT_EQ(day.date(), QDate(2024, 3, 14));

    const QDateTime evening(QDate(2024, 10, 27), QTime(23, 59, 59, 999));
    EXPECT_EQ(DateTimeHelper::startOfDay(evening), QDateTime(QDate(2024, 10, 27), QTime(0, 0)));
    EXPECT_EQ(DateTimeHelper::startOfDay(evening).timeSpec(), Qt::LocalTime);
    // A value given in another zone is the local day's midnight.
    const QDateTime utc = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(DateTimeHelper::startOfDay(utc), utc.toLocalTime().date().startOfDay());

    const QDateTime onlyTime = DateTimeHelper::timeOfDayOnly(time);
    EXPECT_EQ(onlyTime.time(), QTime(17, 45, 59, 999));
    EXPECT_EQ(onlyTime.date(), DateTimeHelper::timeOfDaySentinel());
    EXPECT_EQ(DateTimeHelper::timeOfDayOnly(day).date(), onlyTime.date());
    EXPECT_EQ(DateTimeHelper::timeOfDaySentinel().addDays(1), QDate(1, 1, 1));
}

} // namespace
} // namespace quillmere::test
