// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

// The case the screenshot shows: 1632 days pending, CSPA age 18.
namespace datewell::sample_case {

inline constexpr const char* priority_date = "2019-03-14";
inline constexpr const char* approval_date = "2023-09-01";
inline constexpr const char* dob = "2004-07-22";
inline constexpr std::chrono::year_month_day today
    = std::chrono::year { 2026 } / std::chrono::December / 15;

} // namespace datewell::sample_case
