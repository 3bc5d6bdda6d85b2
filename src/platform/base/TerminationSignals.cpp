/*
 * Carries signals from handler context to the Qt event loop as single bytes through a socket pair.
 * writeSignalNumber() writes them, and readSignals(), called by the notifier, emits received() for
 * each. The sockets are file-wide because a plain signal handler has no object to reach them
 * through. The constructor creates them before it installs the handlers, and the destructor goes
 * the opposite way.
 */
#include "platform/base/TerminationSignals.h"

#include "platform/base/Errors.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quillmere::platform {

namespace {

constexpr int HANDLED[] = { SIGTERM, SIGINT, SIGHUP };

// The socket pair of the one instance: the handler writes to [0], the notifier reads [1].
int signalSockets[2] = { -1, -1 };

extern "C" void writeSignalNumber(int signalNumber)
{
    // write() may change errno, and the interrupted code may be just about to read the errno of
    // its own failed call.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full socket means the event loop has not caught up; one signal is enough.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    // A descriptor of 0 or more marks a living instance.
    if (signalSockets[0] >= 0)
        throw IllegalStateError(QStringLiteral("The termination signals are already handled"));
    // Non-blocking on both ends: the handler cannot stall on a full socket, and the read loop ends
    // once the socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0)
        throw Error(QStringLiteral("Cannot create the socket pair of the termination signals: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(errno))));
    m_notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);

    struct sigaction action
    {
    };
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(HANDLED); ++i)
        ::sigaction(HANDLED[i], &action, &m_previous[i]);
}

TerminationSignals::~TerminationSignals()
{
    // The handlers go first, so that a signal arriving during the clean-up is not written to a
    // closed descriptor.
    for (std::size_t i = 0; i < std::size(HANDLED); ++i)
        ::sigaction(HANDLED[i], &m_previous[i], nullptr);
    // Deleted here and not left to the QObject parent, which would do so only after the sockets
    // are closed.
    delete m_notifier;
    for (int &socket : signalSockets) {
        ::close(socket);
        // Back to -1, so that a later instance can be made.
        socket = -1;
    }
}

QString TerminationSignals::signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(signalNumber);
    }
}

void TerminationSignals::readSignals()
{
    unsigned char byte = 0;
    // Signals that arrived together come out one by one in the order written.
    while (::read(signalSockets[1], &byte, 1) == 1)
        emit received(byte);
}

} // namespace quillmere::platform
