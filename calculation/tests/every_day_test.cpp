// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Walks every day from 0001-01-01 to 9999-12-31 with a calendar of its own (a month-length
// table, the leap-year rule and a running day number), so the parser and the day arithmetic are
// checked against something that shares none of their code.

#include "entry_date.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

using namespace std::chrono;

namespace {

bool is_leap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int month_length(int y, int m)
{
    constexpr std::array<int, 13> lengths { 0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return m == 2 && is_leap(y) ? 29 : lengths[m];
}

// A written date in a fixed buffer, rebuilt in place: 3.65 million days leave no time to spare
// for allocation.
class DateText {
public:
    void set_year(int y)
    {
        put_two_digits(0, y / 100);
        put_two_digits(2, y % 100);
        text[4] = '-';
    }

    // Month as "07" or "7"; returns where the day starts.
    std::size_t set_month(int m, bool padded)
    {
        std::size_t at = 5;
        if (padded || m >= 10) {
            put_two_digits(at, m);
            at += 2;
        } else {
            text[at++] = static_cast<char>('0' + m);
        }
        text[at] = '-';
        return at + 1;
    }

    // Day as "05", "5" or " 5" (form 0, 1, 2); 1 and 2 only below 10.
    void set_day(std::size_t at, int d, int form)
    {
        if (form == 0) {
            put_two_digits(at, d);
            length = at + 2;
        } else if (form == 1) {
            text[at] = static_cast<char>('0' + d);
            length = at + 1;
        } else {
            text[at] = ' ';
            text[at + 1] = static_cast<char>('0' + d);
            length = at + 2;
        }
    }

    [[nodiscard]] std::string_view view() const { return { text.data(), length }; }

private:
    void put_two_digits(std::size_t at, int n)
    {
        text[at] = static_cast<char>('0' + (n / 10));
        text[at + 1] = static_cast<char>('0' + (n % 10));
    }

    std::array<char, 12> text {};
    std::size_t length = 0;
};

TEST(EveryDay, EachWrittenFormParsesAndDayDifferencesMatchARunningCount)
{
    const sys_days first_day { *datewell::parse_entry_date("0001-01-01") };
    sys_days previous_day = first_day;
    DateText text;
    long running_index = 0; // days since 0001-01-01
    long mismatches = 0;

    for (int y = 1; y <= 9999; ++y) {
        text.set_year(y);
        for (int m = 1; m <= 12; ++m) {
            const int length = month_length(y, m);
            for (int d = 1; d <= length; ++d) {
                const year_month_day expected { year { y }, month { static_cast<unsigned>(m) },
                                                day { static_cast<unsigned>(d) } };
                for (const bool padded_month : { true, false }) {
                    if (!padded_month && m >= 10)
                        continue;
                    const std::size_t day_at = text.set_month(m, padded_month);
                    for (int form = 0; form < (d < 10 ? 3 : 1); ++form) {
                        text.set_day(day_at, d, form);
                        const auto parsed = datewell::parse_entry_date(text.view());
                        if (!parsed || *parsed != expected) {
                            ADD_FAILURE() << '"' << text.view() << "\" did not parse to its date";
                            ++mismatches;
                        }
                    }
                }
                ASSERT_LT(mismatches, 20) << "stopping after 20 mismatches";
                // Checked on the canonical form's date; the other forms gave the same date above.
                text.set_day(text.set_month(m, true), d, 0);
                const auto parsed = datewell::parse_entry_date(text.view());
                if (!parsed)
                    continue; // already reported
                const sys_days this_day { *parsed };
                if (this_day - first_day != days { running_index }) {
                    ADD_FAILURE() << text.view() << " is not " << running_index
                                  << " days after 0001-01-01";
                    ++mismatches;
                }
                if (running_index > 0 && this_day - previous_day != days { 1 }) {
                    ADD_FAILURE() << text.view() << " is not the day after the one before";
                    ++mismatches;
                }
                previous_day = this_day;
                ++running_index;
                ASSERT_LT(mismatches, 20) << "stopping after 20 mismatches";
            }
        }
    }
    EXPECT_EQ(previous_day, sys_days { 9999y / December / 31 });
    EXPECT_EQ(running_index, 3652059); // 9999 years of 365 days plus 2424 leap days
}

TEST(EveryDay, TheFirstDayPastEachMonthAndDayZeroAreRejected)
{
    DateText text;
    long wrongly_accepted = 0;
    for (int y = 1; y <= 9999; ++y) {
        text.set_year(y);
        for (int m = 1; m <= 12; ++m) {
            for (const bool padded_month : { true, false }) {
                if (!padded_month && m >= 10)
                    continue;
                const std::size_t day_at = text.set_month(m, padded_month);
                // month_length + 1 is 29 February in a common year, 30 in a leap year.
                for (const int d : { month_length(y, m) + 1, 0 }) {
                    text.set_day(day_at, d, 0);
                    if (datewell::parse_entry_date(text.view())) {
                        ADD_FAILURE() << '"' << text.view() << "\" was accepted";
                        ++wrongly_accepted;
                    }
                }
            }
            ASSERT_LT(wrongly_accepted, 20) << "stopping after 20 wrongly accepted texts";
        }
    }
}

} // namespace
