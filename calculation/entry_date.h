// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace datewell {

namespace detail {

constexpr bool is_digit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

constexpr unsigned digit_value(char c) noexcept
{
    return static_cast<unsigned>(c - '0');
}

// A month or day field written with one digit or two. A lone "0" is no such field.
constexpr std::optional<unsigned> short_field(std::string_view field) noexcept
{
    if (field.size() == 1 && is_digit(field[0]) && field[0] != '0')
        return digit_value(field[0]);
    if (field.size() == 2 && is_digit(field[0]) && is_digit(field[1]))
        return (digit_value(field[0]) * 10) + digit_value(field[1]);
    return std::nullopt;
}

} // namespace detail

// Accepts exactly "YYYY-M-D": a four-digit year other than 0000, a month written as 1-9 or
// 01-12, and a day written as 1-9, 01-31 or a space and 1-9; the date must exist in the
// proleptic Gregorian calendar. The whole text must match: nothing is trimmed, and only the
// ASCII digits count as digits.
constexpr std::optional<std::chrono::year_month_day> parse_entry_date(std::string_view text)
{
    using detail::digit_value;
    using detail::is_digit;

    constexpr std::size_t year_width = 4;
    if (text.size() <= year_width || text[year_width] != '-')
        return std::nullopt;

    int year = 0;
    for (const char c : text.substr(0, year_width)) {
        if (!is_digit(c))
            return std::nullopt;
        year = (year * 10) + static_cast<int>(digit_value(c)); // [0, 9999]
    }
    if (year == 0)
        return std::nullopt;

    const std::string_view rest = text.substr(year_width + 1);
    const std::size_t hyphen = rest.find('-');
    if (hyphen == std::string_view::npos)
        return std::nullopt;

    std::string_view day_text = rest.substr(hyphen + 1);
    // A single space may stand for the leading zero of a one-digit day, as in "2024-03- 5".
    if (day_text.size() == 2 && day_text[0] == ' ')
        day_text.remove_prefix(1);

    const auto month = detail::short_field(rest.substr(0, hyphen));
    const auto day = detail::short_field(day_text);
    if (!month || !day)
        return std::nullopt;

    // month::ok() and day::ok() turn away 00, 13 and above, 32 and above; year_month_day::ok()
    // then checks the day against the length of that month in that year.
    const std::chrono::year_month_day date { std::chrono::year { year },
                                             std::chrono::month { *month },
                                             std::chrono::day { *day } };
    if (!date.ok())
        return std::nullopt;
    return date;
}

namespace detail {

using namespace std::chrono_literals;

// The leap-year rule at its three turns, and the shapes that are one character off.
static_assert(parse_entry_date("2100-02-29") == std::nullopt);
static_assert(parse_entry_date("2000-02-29") == 2000y / std::chrono::February / 29);
static_assert(parse_entry_date("2024-2-29") == 2024y / std::chrono::February / 29);
static_assert(parse_entry_date("2024-03- 5") == 2024y / std::chrono::March / 5);
static_assert(parse_entry_date("0000-01-01") == std::nullopt);
static_assert(parse_entry_date("2024-03-  5") == std::nullopt);
// A month that is not a number beside a good day: a change that read the empty month anyway
// would not compile.
static_assert(parse_entry_date("2024-x1-05") == std::nullopt);

} // namespace detail

} // namespace datewell
