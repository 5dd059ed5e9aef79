// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Nanoseconds per call of the parser and of the whole calculation.

#include "cspa_age.h"
#include "entry_date.h"
#include "sample_case.h"

#include <benchmark/benchmark.h>

#include <string_view>

using namespace std::chrono;

namespace {

namespace sample_case = datewell::sample_case;

void parse(benchmark::State& state, std::string_view text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(datewell::parse_entry_date(text));
}
BENCHMARK_CAPTURE(parse, padded, std::string_view("2023-09-01"));
BENCHMARK_CAPTURE(parse, short_forms, std::string_view("2023-9- 1"));
BENCHMARK_CAPTURE(parse, leap_day, std::string_view("2024-02-29"));
BENCHMARK_CAPTURE(parse, not_a_date, std::string_view("2023/09/01"));

void cspa_figures(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(datewell::cspa_figures(sample_case::priority_date,
                                                        sample_case::approval_date,
                                                        sample_case::dob, sample_case::today));
}
BENCHMARK(cspa_figures);

} // namespace

BENCHMARK_MAIN();
