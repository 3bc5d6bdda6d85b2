#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

const QString PROGRAM = QStringLiteral(QUILLMERE_BINARY_DIR "/Quillmere-native");

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program on its own data folder, offscreen, in the plain C locale.
void startProgram(QProcess &process, const QString &dataDirectory)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(PROGRAM, { QStringLiteral("--data-dir"), dataDirectory });
    ASSERT_TRUE(process.waitForStarted(10000)) << process.errorString().toStdString();
}

bool waitForLogText(const QString &logFile, const QByteArray &text, QProcess &process)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000) {
        if (contentsOf(logFile).contains(text))
            return true;
        if (process.state() == QProcess::NotRunning)
            return false;
        process.waitForFinished(100);
    }
    return false;
}

// A signal asking the program to end runs the normal close: the activator's
// stop checkpoints the database and releases its lock. The data folder's
// name is not ASCII, and the locale cannot spell it: the log is still there.
TEST(QuillmereNative, aTerminationSignalClosesTheProgramCleanly)
{
    for (const int signalNumber : { SIGTERM, SIGINT, SIGHUP }) {
        QTemporaryDir dir;
        const QString data = dir.filePath(QString::fromUtf8("données-ß"));
        const QString logFile = data + QStringLiteral("/quillmere.log");
        QProcess process;
        startProgram(process, data);
        ASSERT_TRUE(waitForLogText(logFile, "- Started", process))
            << signalNumber << process.readAllStandardError().constData();

        ::kill(static_cast<pid_t>(process.processId()), signalNumber);
        ASSERT_TRUE(process.waitForFinished(30000)) << signalNumber;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << signalNumber;
        EXPECT_EQ(process.exitCode(), 0) << signalNumber;
        const QByteArray log = contentsOf(logFile);
        EXPECT_TRUE(log.contains("- Stopping")) << log.constData();
        EXPECT_TRUE(log.contains("- Stopped")) << log.constData();
        const QStringList left = QDir(data + QStringLiteral("/quillmere")).entryList(QDir::Files);
        EXPECT_EQ(left, QStringList { QStringLiteral("quillmere.sqlite") }) << signalNumber;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList { QString::fromUtf8("données-ß") });
    }
}

// Without a display nobody can answer a message box: the reason goes to
// standard error and the program ends.
TEST(QuillmereNative, aRefusedStartWithoutADisplayEndsWithTheMessage)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("quillmere"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile database(folder + QStringLiteral("/quillmere.sqlite"));
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
    database.write(QByteArray(8192, 'x'));
    database.close();

    QProcess process;
    startProgram(process, dir.path());
    const bool finished = process.waitForFinished(60000);
    if (!finished)
        process.kill();
    ASSERT_TRUE(finished) << "still waiting for somebody to read the message";
    EXPECT_EQ(process.exitCode(), 1);
    const QByteArray error = process.readAllStandardError();
    EXPECT_TRUE(error.contains("Quillmere cannot start.")) << error.constData();
    EXPECT_TRUE(error.contains("not a database")) << error.constData();
}

} // namespace
