#pragma once

#include <QFile>
#include <QString>

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/helpers/class.h>

namespace quillmere::platform {

// The appender of the program's log file. The logging configuration names it
// by class ("quillmere.LogFileAppender") and gives its layout and threshold;
// Logging opens its file by the QString path, so that a folder name outside
// ASCII is written to as it is, whatever the locale.
//
// Logging never fails its caller: a write that fails (a full disk, a file-size
// limit) is told once on standard error, and the events are dropped until a
// write succeeds again.
class LogFileAppender : public log4cxx::AppenderSkeleton
{
public:
    // The class object through which the configuration creates the appender.
    class ClazzLogFileAppender : public log4cxx::helpers::Class
    {
    public:
        log4cxx::LogString getName() const override;
        log4cxx::helpers::Object *newInstance() const override;
    };

    LogFileAppender() = default;
    ~LogFileAppender() override;

    const log4cxx::helpers::Class &getClass() const override;
    static const log4cxx::helpers::Class &getStaticClass();
    const void *cast(const log4cxx::helpers::Class &clazz) const override;
    bool instanceof (const log4cxx::helpers::Class &clazz) const override;

    // Opens the file for appending, closing an earlier one. False, told on
    // standard error, when it cannot be opened.
    bool open(const QString &path);
    QString path() const;

    void close() override;
    bool requiresLayout() const override { return true; }

protected:
    void append(const log4cxx::spi::LoggingEventPtr &event, log4cxx::helpers::Pool &pool) override;

private:
    void write(const QByteArray &bytes);

    QFile m_file;
    bool m_failing = false;
};

} // namespace quillmere::platform
