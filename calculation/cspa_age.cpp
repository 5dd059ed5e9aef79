// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cspa_age.h"

#include "entry_date.h"

namespace datewell {

namespace {

// 365 days exactly, with no allowance for leap days.
using cspa_years
    = std::chrono::duration<int, std::ratio_multiply<std::ratio<365>, std::chrono::days::period>>;

// Rounded down, not towards zero: an approval a day before the priority date adds a year.
static_assert(std::chrono::floor<cspa_years>(std::chrono::days { -1 }).count() == -1);
static_assert(std::chrono::floor<cspa_years>(std::chrono::days { 729 }).count() == 1);

} // namespace

std::optional<CspaFigures> cspa_figures(std::string_view priority_date_str,
                                        std::string_view approval_date_str,
                                        std::string_view dob_str, std::chrono::year_month_day today)
{
    const auto priority_date = parse_entry_date(priority_date_str);
    const auto approval_date = parse_entry_date(approval_date_str);
    const auto dob = parse_entry_date(dob_str);
    if (!priority_date || !approval_date || !dob)
        return std::nullopt;

    const std::chrono::days time_difference_days
        = std::chrono::sys_days { *approval_date } - std::chrono::sys_days { *priority_date };
    // floor, not truncation: a negative time pending adds years.
    const int pending_years = std::chrono::floor<cspa_years>(time_difference_days).count();
    return CspaFigures { .time_pending = time_difference_days,
                         .cspa_age = age_on(*dob, today) - pending_years };
}

} // namespace datewell
