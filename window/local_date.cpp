// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "local_date.h"

#include <ctime>

namespace datewell {

std::chrono::year_month_day local_date(std::chrono::system_clock::time_point instant)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm local {};
    // localtime_r is not required to apply a changed TZ without this.
    tzset();
    if (localtime_r(&seconds, &local) == nullptr)
        return std::chrono::floor<std::chrono::days>(instant); // no local time to be had: UTC
    return std::chrono::year { local.tm_year + 1900 } / (local.tm_mon + 1) / local.tm_mday;
}

std::chrono::year_month_day local_today()
{
    return local_date(std::chrono::system_clock::now());
}

} // namespace datewell
