// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace datewell {

struct CspaFigures {
    // Approval date minus priority date; negative when the approval came first.
    std::chrono::days time_pending;
    // Whole years of age on today, less the whole 365-day years in time_pending.
    int cspa_age;
};

// Whole years from dob to today; the birthday itself completes the year, and someone born on
// 29 February completes it on 1 March in a common year. Negative for a dob after today.
constexpr int age_on(std::chrono::year_month_day dob, std::chrono::year_month_day today) noexcept
{
    const int years = static_cast<int>(today.year()) - static_cast<int>(dob.year());
    const auto birthday_this_year = dob.month() / dob.day();
    return today.month() / today.day() < birthday_this_year ? years - 1 : years;
}

namespace detail {

using namespace std::chrono_literals;
using std::chrono::February;
using std::chrono::March;

static_assert(age_on(2004y / February / 29, 2023y / February / 28) == 18);
static_assert(age_on(2004y / February / 29, 2023y / March / 1) == 19);
static_assert(age_on(2026y / March / 1, 2026y / February / 28) == -1);

} // namespace detail

// The figures for three entry texts, or nullopt when any of them is not a valid entry date.
// Preconditions: today.ok().
std::optional<CspaFigures> cspa_figures(std::string_view priority_date_str,
                                        std::string_view approval_date_str,
                                        std::string_view dob_str,
                                        std::chrono::year_month_day today);

} // namespace datewell
