#include "platform/base/JavaText.h"

#include "platform/base/Errors.h"

#include <QChar>

#include <limits>

namespace quillmere::platform {

QString JavaText::trim(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

int JavaText::compare(const QString &a, const QString &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int difference = int(a.at(i).unicode()) - int(b.at(i).unicode());
        if (difference != 0)
            return difference;
    }
    return int(a.size() - b.size());
}

int JavaText::compareToIgnoreCase(const QString &a, const QString &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t left = a.at(i).unicode();
        char16_t right = b.at(i).unicode();
        if (left == right)
            continue;
        left = QChar(left).toUpper().unicode();
        right = QChar(right).toUpper().unicode();
        if (left == right)
            continue;
        left = QChar(left).toLower().unicode();
        right = QChar(right).toLower().unicode();
        if (left != right)
            return int(left) - int(right);
    }
    return int(a.size() - b.size());
}

int32_t JavaText::parseInt(const QString &text)
{
    const auto fail = [&text]() {
        return NumberFormatError(QStringLiteral("For input string: \"%1\"").arg(text));
    };
    if (text.isEmpty())
        throw fail();
    qsizetype i = 0;
    bool negative = false;
    if (text.at(0) == u'-' || text.at(0) == u'+') {
        negative = text.at(0) == u'-';
        i = 1;
        if (text.size() == 1)
            throw fail();
    }
    // Accumulate negatively so that the minimum value fits.
    const int64_t limit = negative ? -int64_t(std::numeric_limits<int32_t>::min())
                                   : int64_t(std::numeric_limits<int32_t>::max());
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = text.at(i).digitValue();
        if (digit < 0)
            throw fail();
        value = value * 10 + digit;
        if (value > limit)
            throw fail();
    }
    return static_cast<int32_t>(negative ? -value : value);
}

} // namespace quillmere::platform
