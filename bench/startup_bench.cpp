// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts two programs alternately on the X display in DISPLAY, many times each, and reports for
// each the median time from process start to its window being mapped, and its resident and
// private memory once settled. Needs a display with no window manager (Xvfb), so that a program's
// window is mapped straight onto the root window.
// Usage: datewell_bench_startup ROUNDS NAME=PROGRAM NAME=PROGRAM

#include "median.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double mapped_ms;
    long rss_kib;
    long private_kib;
};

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

bool run_once(xcb_connection_t* connection, const std::string& program, Sample& sample)
{
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        return false;

    bool mapped = false;
    while (!mapped) {
        xcb_generic_event_t* event = xcb_wait_for_event(connection);
        if (event == nullptr)
            break;
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            mapped = is_main_window(connection,
                                    reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
        std::free(event);
    }
    const Clock::time_point shown = Clock::now();
    const Memory memory = settled_memory(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    // Unmap and destroy events of the closed window are not wanted in the next round.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
        std::free(event);

    sample = { std::chrono::duration<double, std::milli>(shown - start).count(), memory.rss_kib,
               memory.private_kib };
    return mapped;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fputs("usage: datewell_bench_startup ROUNDS NAME=PROGRAM NAME=PROGRAM\n", stderr);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<std::pair<std::string, std::string>> programs;
    for (int i = 2; i < 4; ++i) {
        const std::string arg = argv[i];
        const auto equals = arg.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "datewell_bench_startup: not NAME=PROGRAM: %s\n", argv[i]);
            return 2;
        }
        programs.emplace_back(arg.substr(0, equals), arg.substr(equals + 1));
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

    std::map<std::string, std::vector<Sample>> samples;
    // One unmeasured start each first, so both run from a warm page cache.
    for (int round = -1; round < rounds; ++round) {
        for (const auto& [name, program] : programs) {
            Sample sample {};
            if (!run_once(connection, program, sample)) {
                std::fprintf(stderr, "datewell_bench_startup: %s never mapped a window\n",
                             program.c_str());
                return 1;
            }
            if (round >= 0)
                samples[name].push_back(sample);
        }
    }
    xcb_disconnect(connection);

    struct Medians {
        double mapped_ms, rss_mib, private_mib;
    };
    std::map<std::string, Medians> medians;
    for (const auto& [name, list] : samples) {
        std::vector<double> mapped;
        std::vector<double> rss;
        std::vector<double> priv;
        for (const Sample& s : list) {
            mapped.push_back(s.mapped_ms);
            rss.push_back(static_cast<double>(s.rss_kib) / 1024.0);
            priv.push_back(static_cast<double>(s.private_kib) / 1024.0);
        }
        medians[name] = { median(mapped), median(rss), median(priv) };
    }

    const std::string& subject = programs[0].first;
    const std::string& floor = programs[1].first;
    const Medians& a = medians[subject];
    const Medians& b = medians[floor];
    std::printf("startup and memory, median of %d starts each\n", rounds);
    std::printf("%-28s %12s %12s %8s\n", "", subject.c_str(), floor.c_str(), "ratio");
    std::printf("%-28s %9.1f ms %9.1f ms %8.3f\n", "start to window mapped", a.mapped_ms,
                b.mapped_ms, a.mapped_ms / b.mapped_ms);
    std::printf("%-28s %8.2f MiB %8.2f MiB %8.3f\n", "resident (settled)", a.rss_mib, b.rss_mib,
                a.rss_mib / b.rss_mib);
    std::printf("%-28s %8.2f MiB %8.2f MiB %8.3f\n", "private (settled)", a.private_mib,
                b.private_mib, a.private_mib / b.private_mib);
    return 0;
}
