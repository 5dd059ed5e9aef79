// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Nanoseconds per call of the parser and of the whole calculation.
// Usage: datewell_bench_calculation [SECONDS] [Google Benchmark's options]: each benchmark runs
// for at least SECONDS (0.5 when not given).

#include "cspa_age.h"
#include "entry_date.h"
#include "sample_case.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

using namespace std::chrono;

namespace {

namespace sample_case = datewell::sample_case;

void parse(benchmark::State& state, std::string_view text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(datewell::parse_entry_date(text));
}

void cspa_figures(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(datewell::cspa_figures(sample_case::priority_date,
                                                        sample_case::approval_date,
                                                        sample_case::dob, sample_case::today));
}

} // namespace

// The time is set on each benchmark, not with --benchmark_min_time, whose value Google Benchmark
// 1.7 (Debian 12) reads as a number and 1.8 and later want with a suffix ("0.2s"), warning of a
// plain number.
int main(int argc, char** argv)
{
    double seconds = 0.5;
    if (argc > 1 && std::strncmp(argv[1], "--", 2) != 0) {
        char* end = nullptr;
        seconds = std::strtod(argv[1], &end);
        if (*end != '\0' || !(seconds > 0)) {
            std::fprintf(stderr, "datewell_bench_calculation: '%s' is not a time in seconds\n",
                         argv[1]);
            return 2;
        }
        argv[1] = argv[0];
        --argc;
        ++argv;
    }
    benchmark::RegisterBenchmark("parse/padded", parse, std::string_view("2023-09-01"))
        ->MinTime(seconds);
    benchmark::RegisterBenchmark("parse/short_forms", parse, std::string_view("2023-9- 1"))
        ->MinTime(seconds);
    benchmark::RegisterBenchmark("parse/leap_day", parse, std::string_view("2024-02-29"))
        ->MinTime(seconds);
    benchmark::RegisterBenchmark("parse/not_a_date", parse, std::string_view("2023/09/01"))
        ->MinTime(seconds);
    benchmark::RegisterBenchmark("cspa_figures", cspa_figures)->MinTime(seconds);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
