/*
 * Writes formatted log4cxx events to a file opened through QFile. open() sets the target, append()
 * turns an event into bytes with the configured layout, and write() puts them into the file.
 * m_failing, shared by open() and write(), remembers whether the last write failed and so limits
 * the reports on standard error. While no file is open, events are dropped without a message.
 */
#include "platform/base/LogFileAppender.h"

#include <log4cxx/layout.h>

#include <cstdio>

namespace quillmere::platform {

namespace {

void tellOnStandardError(const QString &text)
{
    std::fprintf(stderr, "Quillmere: %s\n", text.toLocal8Bit().constData());
}

} // namespace

log4cxx::LogString LogFileAppender::ClazzLogFileAppender::getName() const
{
    return LOG4CXX_STR("LogFileAppender");
}

log4cxx::helpers::Object *LogFileAppender::ClazzLogFileAppender::newInstance() const
{
    // The configurator takes ownership.
    return new LogFileAppender();
}

LogFileAppender::~LogFileAppender()
{
    m_file.close();
}

const log4cxx::helpers::Class &LogFileAppender::getClass() const
{
    return getStaticClass();
}

const log4cxx::helpers::Class &LogFileAppender::getStaticClass()
{
    // Made on first use, so it exists however early it is asked for. Its address serves as the
    // identity of the class: cast() compares addresses, not names.
    static const ClazzLogFileAppender theClass;
    return theClass;
}

const void *LogFileAppender::cast(const log4cxx::helpers::Class &clazz) const
{
    if (&clazz == &getStaticClass())
        return this;
    return AppenderSkeleton::cast(clazz);
}

bool LogFileAppender:: instanceof (const log4cxx::helpers::Class &clazz) const
{
    return cast(clazz) != nullptr;
}

bool LogFileAppender::open(const QString &path)
{
    m_file.close();
    m_file.setFileName(path);
    // An earlier file's failure must not silence the first failure of the new one.
    m_failing = false;
    // Unbuffered, so that a failing write is seen at the event that made it.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        tellOnStandardError(
            QStringLiteral("cannot open the log file %1: %2").arg(path, m_file.errorString()));
        return false;
    }
    return true;
}

QString LogFileAppender::path() const
{
    return m_file.fileName();
}

void LogFileAppender::close()
{
    m_file.close();
}

void LogFileAppender::append(
    const log4cxx::spi::LoggingEventPtr &event, log4cxx::helpers::Pool &pool)
{
    if (!m_file.isOpen())
        return;
    try {
        const log4cxx::LayoutPtr layout = getLayout();
        if (!layout)
            return;
        log4cxx::LogString text; // UTF-8
        layout->format(text, event, pool);
        write(QByteArray::fromStdString(text));
    } catch (...) {
        // A layout that fails loses its event, never the caller's work.
        write(QByteArrayLiteral("(an event that could not be formatted)\n"));
    }
}

void LogFileAppender::write(const QByteArray &bytes)
{
    // A short write counts as a failure too: 60 bytes written out of 100 sets m_failing just as an
    // error does.
    const bool written = m_file.write(bytes) == bytes.size();
    if (!written && !m_failing)
        tellOnStandardError(QStringLiteral("cannot write the log file %1: %2; events are dropped")
                                .arg(m_file.fileName(), m_file.errorString()));
    // A success clears the flag, so the sequence fail, fail, success, fail gives two messages.
    m_failing = !written;
}

} // namespace quillmere::platform
