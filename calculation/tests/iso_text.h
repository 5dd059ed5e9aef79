// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

// year_month_day as YYYY-MM-DD for failure messages; this standard library has no chrono output.
inline std::string iso_text(std::chrono::year_month_day date)
{
    std::array<char, 40> text {};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text.data();
}
