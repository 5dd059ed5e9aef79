// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts programs in turn on the X display in DISPLAY, many rounds of one start each, and reports
// for each the median time from process start to its window being mapped, and its resident and
// private memory once settled, each also as a ratio to the last program, the floor. Needs a
// display with no window manager (Xvfb), so that a program's window is mapped straight onto the
// root window. The program BESIDE (a Qt program that is none of those measured) runs throughout:
// with no other Qt program running, the toolkit's pages would count as private to the measured
// one, and its private memory would depend on what else the machine runs.
// Usage: datewell_bench_startup ROUNDS BESIDE NAME=PROGRAM... NAME=FLOOR

#include "median.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double mapped_ms;
    double rss_mib;
    double private_mib;
};
// One of a sample's figures; named, as clang-format 14 and 19 disagree on "Sample::* x".
using Figure = double Sample::*;

struct Memory {
    long rss_kib = 0;
    long private_kib = 0;

    bool operator==(const Memory&) const = default;
};

Memory read_memory(pid_t pid)
{
    // Lines such as "Rss:   12345 kB", after one header line naming the address range.
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    Memory memory;
    std::string line;
    while (std::getline(rollup, line)) {
        const long kib = std::atol(line.c_str() + line.find_first_of(" \t"));
        if (line.starts_with("Rss:"))
            memory.rss_kib = kib;
        else if (line.starts_with("Private_Clean:") || line.starts_with("Private_Dirty:"))
            memory.private_kib += kib;
    }
    return memory;
}

// Waits until the resident set stops changing: three equal readings 100 ms apart.
Memory settled_memory(pid_t pid)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Memory last = read_memory(pid);
    int equal = 0;
    for (int i = 0; i < 30 && equal < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const Memory now = read_memory(pid);
        equal = now == last ? equal + 1 : 0;
        last = now;
    }
    return last;
}

// Toolkits map small helper windows too; the main window is the one of a real size.
bool is_main_window(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_geometry_reply_t* geometry
        = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const bool big = geometry != nullptr && geometry->width >= 100 && geometry->height >= 100;
    std::free(geometry);
    return big;
}

// How long a program may take to map its window before the bench gives up on it.
constexpr std::chrono::seconds map_limit(10);

// Waits for a main window to be mapped, until the deadline; false if none is.
bool wait_for_map(xcb_connection_t* connection, Clock::time_point deadline)
{
    pollfd readable { xcb_get_file_descriptor(connection), POLLIN, 0 };
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                && is_main_window(connection,
                                  reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
            std::free(event);
            if (mapped)
                return true;
        }
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (xcb_connection_has_error(connection) != 0 || left.count() <= 0)
            return false;
        poll(&readable, 1, static_cast<int>(left.count()) + 1);
    }
}

void report_unmapped(const std::string& program)
{
    std::fprintf(stderr, "datewell_bench_startup: %s did not map a window within %lld s\n",
                 program.c_str(), static_cast<long long>(map_limit.count()));
}

pid_t start(const std::string& program)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

bool run_once(xcb_connection_t* connection, const std::string& program, Sample& sample)
{
    const Clock::time_point started = Clock::now();
    const pid_t pid = start(program);
    if (pid < 0)
        return false;
    const bool mapped = wait_for_map(connection, started + map_limit);
    const Clock::time_point shown = Clock::now();
    const Memory memory = mapped ? settled_memory(pid) : Memory {};
    stop(pid);
    // The X server frees the closed client's resources meanwhile; the next start should not
    // compete with that. Nor are the closed window's unmap and destroy events wanted then.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
        std::free(event);

    sample = { std::chrono::duration<double, std::milli>(shown - started).count(),
               double(memory.rss_kib) / 1024, double(memory.private_kib) / 1024 };
    return mapped;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fputs("usage: datewell_bench_startup ROUNDS BESIDE NAME=PROGRAM... NAME=FLOOR\n",
                   stderr);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    if (rounds < 1) {
        std::fprintf(stderr, "datewell_bench_startup: not a number of rounds: %s\n", argv[1]);
        return 2;
    }
    struct Program {
        std::string name;
        std::string path;
        std::vector<Sample> samples;
    };
    std::vector<Program> programs;
    const std::string beside = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto equals = arg.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "datewell_bench_startup: not NAME=PROGRAM: %s\n", argv[i]);
            return 2;
        }
        programs.push_back({ arg.substr(0, equals), arg.substr(equals + 1), {} });
    }

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("datewell_bench_startup: cannot reach the display in DISPLAY\n", stderr);
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const pid_t beside_pid = start(beside);
    if (beside_pid < 0 || !wait_for_map(connection, Clock::now() + map_limit)) {
        report_unmapped(beside);
        if (beside_pid > 0)
            stop(beside_pid);
        return 1;
    }

    // One unmeasured start each first, so all run from a warm page cache. Each round runs the
    // programs in a fresh random order (the same orders every time the bench runs), so that none
    // keeps a place or always follows the same program.
    std::vector<std::size_t> order(programs.size());
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 shuffler(1);
    for (int round = -1; round < rounds; ++round) {
        std::shuffle(order.begin(), order.end(), shuffler);
        for (const std::size_t index : order) {
            Program& program = programs[index];
            Sample sample {};
            if (!run_once(connection, program.path, sample)) {
                report_unmapped(program.path);
                stop(beside_pid);
                return 1;
            }
            if (round >= 0)
                program.samples.push_back(sample);
        }
    }
    stop(beside_pid);
    xcb_disconnect(connection);

    const auto medians = [](const Program& program, Figure field) {
        std::vector<double> values;
        for (const Sample& sample : program.samples)
            values.push_back(sample.*field);
        return median(values);
    };
    const Program& floor = programs.back();
    const auto row = [&](const char* title, Figure field, const char* unit) {
        std::printf("%-24s", title);
        for (const Program& program : programs)
            std::printf(" %9.2f %-3s", medians(program, field), unit);
        std::printf("\n%-24s", "  ratio to the floor");
        for (const Program& program : programs)
            std::printf(" %13.3f", medians(program, field) / medians(floor, field));
        std::printf("\n");
    };

    std::printf("startup and memory, median of %d starts each\n%-24s", rounds, "");
    for (const Program& program : programs)
        std::printf(" %13s", program.name.c_str());
    std::printf("\n");
    row("start to window mapped", &Sample::mapped_ms, "ms");
    // Every program starts once in each round, so a round's ratio leaves out what the machine
    // did meanwhile; the spread of those ratios is the noise.
    std::printf("%-24s", "  in a round: median");
    std::vector<std::string> intervals;
    for (const Program& program : programs) {
        if (&program == &floor)
            break;
        std::vector<double> ratios;
        for (std::size_t i = 0; i < program.samples.size(); ++i)
            ratios.push_back(program.samples[i].mapped_ms / floor.samples[i].mapped_ms);
        std::printf(" %13.3f", median(ratios));
        const auto [low, high] = median_interval(ratios);
        char interval[32];
        std::snprintf(interval, sizeof interval, "%.3f-%.3f", low, high);
        intervals.emplace_back(interval);
    }
    std::printf("\n%-24s", "    95 % interval");
    for (const std::string& interval : intervals)
        std::printf(" %13s", interval.c_str());
    std::printf("\n");
    row("resident (settled)", &Sample::rss_mib, "MiB");
    row("private (settled)", &Sample::private_mib, "MiB");
    return 0;
}
