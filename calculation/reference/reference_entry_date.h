// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A second, independent reading of the accepted written forms, for differential checks of
// parse_entry_date: a regular expression for the shape and a month-length rule of its own. It
// shares no code with the parser and is written for clarity, not speed.

#include <chrono>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reference {

struct Date {
    int year;
    int month;
    int day;

    friend bool operator==(const Date&, const Date&) = default;
};

// The parser's result in the reference's terms, for comparing the two.
inline Date from_chrono(std::chrono::year_month_day date)
{
    return { .year = static_cast<int>(date.year()),
             .month = static_cast<int>(static_cast<unsigned>(date.month())),
             .day = static_cast<int>(static_cast<unsigned>(date.day())) };
}

inline int days_in_month(int year, int month)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    default:
        return 31;
    }
}

inline std::optional<Date> entry_date(std::string_view text)
{
    // Ranges are written out as ASCII characters so that no locale's idea of a digit applies.
    static const std::regex shape {
        "([0-9]{4})-(0[1-9]|1[0-2]|[1-9])-(0[1-9]|[12][0-9]|3[01]|[1-9]| "
        "[1-9])"
    };
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(text.begin(), text.end(), match, shape))
        return std::nullopt;

    const auto number = [](const auto& field) {
        int value = 0;
        for (const char c : std::string(field.first, field.second))
            if (c != ' ')
                value = (value * 10) + (c - '0');
        return value;
    };
    const Date date { .year = number(match[1]),
                      .month = number(match[2]),
                      .day = number(match[3]) };
    if (date.year == 0 || date.day > days_in_month(date.year, date.month))
        return std::nullopt;
    return date;
}

// Every accepted way of writing the date: month "07" or "7"; day "05", "5" or " 5".
inline std::vector<std::string> written_forms(const Date& date)
{
    const auto two_digits = [](int n) {
        return std::string { static_cast<char>('0' + (n / 10)), static_cast<char>('0' + (n % 10)) };
    };
    const std::string year = two_digits(date.year / 100) + two_digits(date.year % 100);

    std::vector<std::string> months { two_digits(date.month) };
    if (date.month < 10)
        months.emplace_back(1, static_cast<char>('0' + date.month));
    std::vector<std::string> days { two_digits(date.day) };
    if (date.day < 10) {
        days.emplace_back(1, static_cast<char>('0' + date.day));
        days.push_back(std::string { ' ', static_cast<char>('0' + date.day) });
    }

    std::vector<std::string> forms;
    for (const auto& month : months)
        for (const auto& day : days) {
            std::string form = year;
            form.append(1, '-').append(month).append(1, '-').append(day);
            forms.push_back(std::move(form));
        }
    return forms;
}

} // namespace reference
