// What a user waits for: from starting the program on a database of 10,000 or
// 100,000 entries (see BenchDatabase.h) until its window is on the screen,
// against a plain scan of every table of the same file through SQLite's C API
// in a fresh process; and from asking the running program to close until its
// process has ended. Each repetition execs the program anew; the medians are
// reported, with the ratio of the two.
//
// The window is found on the X display that DISPLAY names (run as
// `xvfb-run -a build/bench/bench_WindowStart`); without one the cases are skipped.
#include "BenchDatabase.h"
#include "RatioReporter.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

using namespace quillmere;
using namespace quillmere::bench;

namespace {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point begin, Clock::time_point end)
{
    return std::chrono::duration<double>(end - begin).count();
}

// The X display, and whether a window of a given process is mapped on it.
class Display
{
public:
    Display()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const char name[] = "_NET_WM_PID";
        const auto reply = take(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name), nullptr));
        if (reply)
            m_pidAtom = reply->atom;
    }
    ~Display() { xcb_disconnect(m_connection); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    bool usable() const { return !xcb_connection_has_error(m_connection) && m_pidAtom; }

    // Whether a top-level window that `pid` owns is mapped and viewable.
    bool showsWindowOf(pid_t pid) const
    {
        const auto tree = take(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
        if (!tree)
            return false;
        const xcb_window_t *windows = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        for (int i = 0; i < count; ++i) {
            if (ownerOf(windows[i]) != pid)
                continue;
            const auto attributes = take(xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, windows[i]), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                return true;
        }
        return false;
    }

private:
    template<typename Reply>
    static std::unique_ptr<Reply, decltype(&std::free)> take(Reply *reply)
    {
        return { reply, &std::free };
    }

    std::optional<pid_t> ownerOf(xcb_window_t window) const
    {
        const auto property = take(xcb_get_property_reply(m_connection,
            xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        if (!property || xcb_get_property_value_length(property.get()) != 4)
            return std::nullopt;
        uint32_t pid = 0;
        std::memcpy(&pid, xcb_get_property_value(property.get()), sizeof pid);
        return pid_t(pid);
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
};

// Waits for the child to end; false when it is still running at the deadline.
bool waitForEnd(pid_t child, Clock::time_point deadline, int &status)
{
    while (Clock::now() < deadline) {
        if (waitpid(child, &status, WNOHANG) == child)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

struct Run
{
    double toWindow = 0;
    double toExit = 0;
};

// Starts the program on the data directory, waits for its window, asks it to
// close (as the window's close button does) and waits for its process to end.
Run runProgram(const Display &display, const QString &dataDirectory)
{
    const std::string directory = dataDirectory.toStdString();
    const Clock::time_point begin = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork");
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(QUILLMERE_PROGRAM, QUILLMERE_PROGRAM, "--data-dir", directory.c_str(), nullptr);
        _exit(127);
    }
    Run run;
    int status = 0;
    const Clock::time_point deadline = begin + std::chrono::seconds(120);
    while (!display.showsWindowOf(child)) {
        if (waitpid(child, &status, WNOHANG) == child)
            throw std::runtime_error("the program ended before it showed its window");
        if (Clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            throw std::runtime_error("the program showed no window");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    run.toWindow = secondsBetween(begin, Clock::now());
    const Clock::time_point closing = Clock::now();
    kill(child, SIGTERM);
    if (!waitForEnd(child, closing + std::chrono::seconds(60), status)) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        throw std::runtime_error("the program did not end after closing");
    }
    run.toExit = secondsBetween(closing, Clock::now());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the program ended with a failure");
    return run;
}

void windowShown(benchmark::State &state)
{
    // One connection for the whole run: a display whose last client leaves
    // resets itself, and refuses connections meanwhile.
    static const Display display;
    if (!display.usable()) {
        state.SkipWithError("no X display: run under xvfb-run");
        return;
    }
    const QTemporaryDir &dir = dataDirectory(int(state.range(0)));
    for (auto _ : state) {
        try {
            const Run run = runProgram(display, dir.path());
            state.SetIterationTime(run.toWindow);
            state.counters["exit_ms"] = run.toExit * 1000;
        } catch (const std::exception &error) {
            state.SkipWithError(error.what());
            return;
        }
    }
}

void plainScanInFreshProcess(benchmark::State &state)
{
    const QString file = databaseFile(dataDirectory(int(state.range(0))));
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        const pid_t child = fork();
        if (child < 0) {
            state.SkipWithError("fork");
            return;
        }
        if (child == 0) {
            try {
                plainScan(file);
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        state.SetIterationTime(secondsBetween(begin, Clock::now()));
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the scan failed");
            return;
        }
    }
}

void cold(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(10000)
        ->Arg(100000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}
BENCHMARK(windowShown)->Apply(cold);
BENCHMARK(plainScanInFreshProcess)->Apply(cold);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const char *size : { "10000", "100000" }) {
        const std::string suffix
            = std::string("/") + size + "/iterations:1/repeats:5/manual_time_median";
        if (const auto ratio
            = reporter.ratio("windowShown" + suffix, "plainScanInFreshProcess" + suffix))
            std::printf("window of %s entries shown after %.2f times the plain scan (median)\n",
                size, *ratio);
    }
    return 0;
}
