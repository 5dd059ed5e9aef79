// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace datewell {

// The calendar date at that instant in the local time zone (TZ, or the system's zone).
std::chrono::year_month_day local_date(std::chrono::system_clock::time_point instant);

// local_date() of now.
std::chrono::year_month_day local_today();

} // namespace datewell
