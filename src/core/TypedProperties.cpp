/*
 * Keeps a map of text properties, reads and writes it in the properties-file format, and converts
 * the texts to and from typed values. Loading passes the bytes through parse(), which splits them
 * into logical lines, cuts each into key and value, resolves the escapes and merges the result
 * into the map. Storing goes the other way through serialize() and escapeInto(). Typed getters
 * fetch a text with lookup() and parse it, and typed setters format theirs for setString(). The
 * mutex is not recursive, so a method holding it must not call another one that locks.
 */
#include "core/TypedProperties.h"

#include "platform/base/Errors.h"
#include "platform/base/JavaText.h"

#include <QFile>
#include <QMutexLocker>
#include <QSaveFile>

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillmere {

using platform::JavaText;
using platform::NumberFormatError;

namespace {

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\f';
}

bool isLineEnd(char16_t c)
{
    return c == u'\n' || c == u'\r';
}

struct LogicalLine
{
    QString text;
    // The number (from 1) of the natural line it starts on.
    int lineNumber;
};

// Splits the text into logical lines: comments and blank lines dropped, each
// line continued by an odd number of trailing backslashes joined with the next
// one (whose leading blanks are dropped), escapes left as they are.
std::vector<LogicalLine> logicalLines(const QString &text)
{
    std::vector<LogicalLine> lines;
    QString line;
    int lineNumber = 1;
    int firstLine = 1;
    // While true, "line" holds an unfinished entry: an empty natural line then ends it, and a
    // leading # or ! is ordinary text.
    bool continuing = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        // Leading blanks of a natural line; empty lines between logical lines too.
        while (i < n
            && (isBlank(text[i].unicode()) || (!continuing && isLineEnd(text[i].unicode())))) {
            if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= n || text[i + 1] != u'\n')))
                ++lineNumber;
            ++i;
        }
        if (i >= n)
            break;
        if (!continuing && (text[i] == u'#' || text[i] == u'!')) {
            // Stops on the terminator, which the blank-skipping loop above then counts. A trailing
            // backslash does not continue a comment.
            while (i < n && !isLineEnd(text[i].unicode()))
                ++i;
            continue;
        }
        if (!continuing)
            firstLine = lineNumber;
        const qsizetype start = i;
        while (i < n && !isLineEnd(text[i].unicode()))
            ++i;
        QStringView natural = QStringView(text).mid(start, i - start);
        if (i < n) {
            // One line terminator: \n, \r or \r\n.
            if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            ++i;
            ++lineNumber;
        }
        // Only an odd count continues the line: in "a=b\\" the two backslashes are one escaped
        // backslash, while "a=b\" loses its backslash and takes the next line.
        qsizetype backslashes = 0;
        while (backslashes < natural.size() && natural[natural.size() - 1 - backslashes] == u'\\')
            ++backslashes;
        continuing = backslashes % 2 == 1;
        if (continuing)
            natural.chop(1);
        line += natural;
        if (!continuing) {
            lines.push_back({ line, firstLine });
            line.clear();
        }
    }
    // Text that ends in a continuing backslash has no next line to join, so the pending part is
    // kept as a line of its own.
    if (continuing || !line.isEmpty())
        lines.push_back({ line, firstLine });
    return lines;
}

// Resolves the escapes of a key or a value.
QString unescape(QStringView raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++i >= raw.size())
            break;
        const char16_t e = raw[i].unicode();
        switch (e) {
        case u't':
            out += u'\t';
            break;
        case u'n':
            out += u'\n';
            break;
        case u'r':
            out += u'\r';
            break;
        case u'f':
            out += u'\f';
            break;
        case u'u': {
            char16_t value = 0;
            bool ok = i + 4 < raw.size();
            for (int k = 1; ok && k <= 4; ++k) {
                const char16_t h = raw[i + k].unicode();
                int digit = -1;
                if (h >= u'0' && h <= u'9')
                    digit = h - u'0';
                else if (h >= u'a' && h <= u'f')
                    digit = h - u'a' + 10;
                else if (h >= u'A' && h <= u'F')
                    digit = h - u'A' + 10;
                ok = digit >= 0;
                value = char16_t(value * 16 + (ok ? digit : 0));
            }
            if (!ok)
                throw std::invalid_argument("Malformed \\uxxxx encoding in a properties file");
            out += QChar(value);
            i += 4;
            break;
        }
        default:
            out += raw[i];
        }
    }
    return out;
}

void escapeInto(QString &out, const QString &text, bool escapeAllSpaces)
{
    static const char hex[] = "0123456789ABCDEF";
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u' ':
            out += (i == 0 || escapeAllSpaces) ? QStringLiteral("\\ ") : QStringLiteral(" ");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\f':
            out += QLatin1String("\\f");
            break;
        case u'=':
        case u':':
        case u'#':
        case u'!':
        case u'\\':
            out += u'\\';
            out += QChar(c);
            break;
        default:
            if (c < 0x20 || c > 0x7e) {
                out += QLatin1String("\\u");
                for (int shift = 12; shift >= 0; shift -= 4)
                    out += QLatin1Char(hex[(c >> shift) & 0xF]);
            } else {
                out += QChar(c);
            }
        }
    }
}

NumberFormatError numberError(const std::optional<QString> &text)
{
    return NumberFormatError(
        QStringLiteral("For input string: \"%1\"").arg(text.value_or(QStringLiteral("null"))));
}

const QString &required(const std::optional<QString> &text)
{
    if (!text)
        throw numberError(text);
    return *text;
}

// Parses as a 32-bit number first and then checks the narrower range, so 300 read as a byte fails
// instead of wrapping to 44.
int32_t ranged(const std::optional<QString> &text, int32_t min, int32_t max)
{
    const int32_t value = JavaText::parseInt(required(text));
    if (value < min || value > max)
        throw NumberFormatError(QStringLiteral("Value out of range. Value:\"%1\"").arg(*text));
    return value;
}

int64_t parseLong(const std::optional<QString> &text)
{
    const QString &t = required(text);
    qsizetype i = 0;
    bool negative = false;
    if (!t.isEmpty() && (t[0] == u'-' || t[0] == u'+')) {
        negative = t[0] == u'-';
        i = 1;
    }
    if (i >= t.size())
        throw numberError(text);
    // Accumulated negatively so that the minimum value fits.
    const int64_t limit
        = negative ? std::numeric_limits<int64_t>::min() : -std::numeric_limits<int64_t>::max();
    // Two checks stop overflow before it happens. For 9223372036854775808 the first 18 digits give
    // -922337203685477580, which passes the first check; times ten it is below limit + 8, so the
    // text is refused. With a minus sign the limit is one lower and the same digits fit.
    const int64_t limitBeforeDigit = limit / 10;
    int64_t value = 0;
    for (; i < t.size(); ++i) {
        const int digit = t[i].digitValue();
        if (digit < 0 || value < limitBeforeDigit)
            throw numberError(text);
        value *= 10;
        if (value < limit + digit)
            throw numberError(text);
        value -= digit;
    }
    return negative ? value : -value;
}

// The shortest text that parses back to the same Number. Formatting in the value's own type
// matters: 0.1f gives 0.1, where widening it to double first would show extra digits.
template<typename Number>
QString shortestText(Number value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

QString TypedProperties::booleanText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Returns a copy, so the caller can parse it after the lock is released.
std::optional<QString> TypedProperties::lookup(const QString &key) const
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_table.find(key);
    if (found == m_table.end())
        return std::nullopt;
    return found->second;
}

// Takes no lock itself; the one-argument overload does, and locking here as well would deadlock.
QString TypedProperties::lookup(const QString &key, const QString &defaultValue) const
{
    return lookup(key).value_or(defaultValue);
}

std::optional<QString> TypedProperties::getString(const QString &key) const
{
    return lookup(key);
}

QString TypedProperties::getString(const QString &key, const QString &defaultValue) const
{
    return lookup(key, defaultValue);
}

bool TypedProperties::getBoolean(const QString &key) const
{
    const auto text = lookup(key);
    return text && text->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The default stands in only for a missing key; a stored text other than true, such as yes, gives
// false even with a default of true.
bool TypedProperties::getBoolean(const QString &key, bool defaultValue) const
{
    return lookup(key, booleanText(defaultValue))
               .compare(QLatin1String("true"), Qt::CaseInsensitive)
        == 0;
}

int8_t TypedProperties::getByte(const QString &key) const
{
    return int8_t(ranged(
        lookup(key), std::numeric_limits<int8_t>::min(), std::numeric_limits<int8_t>::max()));
}

// The default is turned into text and takes the same path as a stored value. It covers a missing
// key only: a malformed stored text still throws. The other numeric getters with a default work
// the same way.
int8_t TypedProperties::getByte(const QString &key, int8_t defaultValue) const
{
    return int8_t(ranged(lookup(key, QString::number(defaultValue)),
        std::numeric_limits<int8_t>::min(), std::numeric_limits<int8_t>::max()));
}

int16_t TypedProperties::getShort(const QString &key) const
{
    return int16_t(ranged(
        lookup(key), std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

int16_t TypedProperties::getShort(const QString &key, int16_t defaultValue) const
{
    return int16_t(ranged(lookup(key, QString::number(defaultValue)),
        std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

int32_t TypedProperties::getInt(const QString &key) const
{
    return JavaText::parseInt(required(lookup(key)));
}

int32_t TypedProperties::getInt(const QString &key, int32_t defaultValue) const
{
    return JavaText::parseInt(lookup(key, QString::number(defaultValue)));
}

int64_t TypedProperties::getLong(const QString &key) const
{
    return parseLong(lookup(key));
}

int64_t TypedProperties::getLong(const QString &key, int64_t defaultValue) const
{
    return parseLong(lookup(key, QString::number(defaultValue)));
}

QChar TypedProperties::getChar(const QString &key) const
{
    const auto text = lookup(key);
    if (!text)
        throw platform::NullValueError(QStringLiteral("No property %1").arg(key));
    if (text->isEmpty())
        throw std::out_of_range("The property " + key.toStdString() + " is empty");
    return text->at(0);
}

QChar TypedProperties::getChar(const QString &key, QChar defaultValue) const
{
    const QString text = lookup(key, QString(defaultValue));
    if (text.isEmpty())
        throw std::out_of_range("The property " + key.toStdString() + " is empty");
    return text.at(0);
}

float TypedProperties::getFloat(const QString &key) const
{
    return float(JavaText::parseDouble(required(lookup(key))));
}

float TypedProperties::getFloat(const QString &key, float defaultValue) const
{
    return float(JavaText::parseDouble(lookup(key, shortestText(defaultValue))));
}

double TypedProperties::getDouble(const QString &key) const
{
    return JavaText::parseDouble(required(lookup(key)));
}

double TypedProperties::getDouble(const QString &key, double defaultValue) const
{
    return JavaText::parseDouble(lookup(key, shortestText(defaultValue)));
}

// The other setters end here, so this is the one place where they take the lock. An existing value
// is replaced.
void TypedProperties::setString(const QString &key, const QString &value)
{
    QMutexLocker locker(&m_mutex);
    m_table[key] = value;
}

void TypedProperties::setBoolean(const QString &key, bool value)
{
    setString(key, booleanText(value));
}

// int8_t is a character type, but QString::number() widens it to int, so 65 is stored as the
// digits 65 and not as A.
void TypedProperties::setByte(const QString &key, int8_t value)
{
    setString(key, QString::number(value));
}

void TypedProperties::setShort(const QString &key, int16_t value)
{
    setString(key, QString::number(value));
}

void TypedProperties::setInt(const QString &key, int32_t value)
{
    setString(key, QString::number(value));
}

void TypedProperties::setLong(const QString &key, int64_t value)
{
    setString(key, QString::number(value));
}

void TypedProperties::setChar(const QString &key, QChar value)
{
    setString(key, QString(value));
}

void TypedProperties::setFloat(const QString &key, float value)
{
    setString(key, shortestText(value));
}

void TypedProperties::setDouble(const QString &key, double value)
{
    setString(key, shortestText(value));
}

bool TypedProperties::contains(const QString &key) const
{
    QMutexLocker locker(&m_mutex);
    return m_table.count(key) > 0;
}

std::size_t TypedProperties::size() const
{
    QMutexLocker locker(&m_mutex);
    return m_table.size();
}

// Collects the whole input in a local map first, so a throw leaves the table untouched and the
// lock is held only for the merge.
void TypedProperties::parse(const QByteArray &contents, std::vector<ParseProblem> *problems)
{
    std::map<QString, QString> read;
    for (const auto &[line, lineNumber] : logicalLines(QString::fromLatin1(contents))) {
        const qsizetype limit = line.size();
        qsizetype keyLength = 0;
        qsizetype valueStart = limit;
        bool separator = false;
        bool escaped = false;
        // The key ends at the first unescaped =, : or blank. For "a\:b = c" it stops at the blank,
        // index 4, giving the key a:b; without any of these the whole line is the key and the
        // value is empty.
        for (; keyLength < limit; ++keyLength) {
            const char16_t c = line[keyLength].unicode();
            if (!escaped && (c == u'=' || c == u':')) {
                valueStart = keyLength + 1;
                separator = true;
                break;
            }
            if (!escaped && isBlank(c)) {
                valueStart = keyLength + 1;
                break;
            }
            escaped = c == u'\\' ? !escaped : false;
        }
        // Skips blanks and at most one separator: in "a = b" the = is consumed here, while in
        // "a==b" the separator is already taken and the value is "=b".
        for (; valueStart < limit; ++valueStart) {
            const char16_t c = line[valueStart].unicode();
            if (isBlank(c))
                continue;
            if (separator || (c != u'=' && c != u':'))
                break;
            separator = true;
        }
        try {
            QString key = unescape(QStringView(line).left(keyLength));
            // The right side of the assignment runs first, so a malformed value throws before the
            // key is inserted, and an earlier value of that key survives.
            read[std::move(key)] = unescape(QStringView(line).mid(valueStart));
        } catch (const std::invalid_argument &error) {
            if (!problems)
                throw std::invalid_argument(
                    std::string(error.what()) + " at line " + std::to_string(lineNumber));
            problems->push_back({ lineNumber, QString::fromUtf8(error.what()) });
        }
    }
    // Merged under one lock, so other threads see none or all of the new values. Keys absent from
    // the input keep theirs.
    QMutexLocker locker(&m_mutex);
    for (auto &[key, value] : read)
        m_table[key] = std::move(value);
}

QByteArray TypedProperties::serialize() const
{
    QString out;
    QMutexLocker locker(&m_mutex);
    for (const auto &[key, value] : m_table) {
        escapeInto(out, key, true);
        out += u'=';
        escapeInto(out, value, false);
        out += u'\n';
    }
    return out.toLatin1();
}

void TypedProperties::load(const QString &path, std::vector<ParseProblem> *problems)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::Error(
            QStringLiteral("Cannot read the file %1: %2").arg(path, file.errorString()));
    const QByteArray contents = file.readAll();
    // readAll() returns whatever it got, so a read that broke off shows only in the file's error
    // state.
    if (file.error() != QFileDevice::NoError)
        throw platform::Error(
            QStringLiteral("Cannot read the file %1: %2").arg(path, file.errorString()));
    parse(contents, problems);
}

void TypedProperties::store(const QString &path) const
{
    // Written beside the old file and renamed over it, so that a failed write
    // leaves the old settings in place.
    QSaveFile file(path);
    // serialize() releases the lock before the write begins. The target is replaced only by
    // commit(), so that is the last step and its failure counts too.
    if (!file.open(QIODevice::WriteOnly) || file.write(serialize()) < 0 || !file.commit())
        throw platform::Error(
            QStringLiteral("Cannot write the file %1: %2").arg(path, file.errorString()));
}

} // namespace quillmere
