// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace datewell {

// Accepts exactly "YYYY-M-D": a four-digit year other than 0000, a month written as 1-9 or
// 01-12, and a day written as 1-9, 01-31 or a space and 1-9; the date must exist in the
// proleptic Gregorian calendar. The whole text must match: nothing is trimmed, and only the
// ASCII digits count as digits.
std::optional<std::chrono::year_month_day> parse_entry_date(std::string_view text);

} // namespace datewell
