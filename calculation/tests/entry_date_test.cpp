// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "entry_date.h"
#include "iso_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace std::chrono;
using namespace std::string_literals;

namespace {

// Pins down which texts parse_entry_date takes as a date: a four-digit year, a month of one or two
// digits, and a day of one or two digits or a space and one digit, joined by hyphens, for a day
// that exists in years 1 to 9999. One table checks the dates that come out, one the texts that
// must give none, and the last that the parser stops where its view ends.
struct Accepted {
    std::string text;
    year_month_day date;
};

TEST(ParseEntryDate, AcceptsEveryWrittenFormOfAnExistingDate)
{
    // The space in "2024-03- 5" takes the place of the day's leading zero; the month has no such
    // form, and the next test rejects "2024- 3-05".
    const std::vector<Accepted> cases {
        { "2024-03-05", 2024y / March / 5 },
        { "2024-3-5", 2024y / March / 5 },
        { "2024-03-5", 2024y / March / 5 },
        { "2024-3-05", 2024y / March / 5 },
        { "2024-03- 5", 2024y / March / 5 },
        { "2024-3- 9", 2024y / March / 9 },
        { "2024-10-10", 2024y / October / 10 },
        { "0001-01-01", year { 1 } / January / 1 },
        { "0999-1-1", year { 999 } / January / 1 },
        { "9999-12-31", 9999y / December / 31 },
        { "2023-04-30", 2023y / April / 30 },
        { "2023-1-31", 2023y / January / 31 },
        // Leap days: divisible by 4, and centuries only when divisible by 400.
        { "2024-02-29", 2024y / February / 29 },
        { "2000-02-29", 2000y / February / 29 },
        { "1600-2-29", 1600y / February / 29 },
        { "0004-02-29", year { 4 } / February / 29 },
    };
    for (const auto& [text, date] : cases) {
        SCOPED_TRACE(text);
        const auto parsed = datewell::parse_entry_date(text);
        // Ends the test here on a rejected text, since the next line dereferences the result.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, date) << iso_text(*parsed);
    }
}

TEST(ParseEntryDate, RejectsAnythingElse)
{
    // The s suffix keeps the trailing NUL in the string. Built from a plain literal,
    // "2024-03-05\0" would stop at the NUL and become a valid date, and the row would fail.
    const std::vector<std::string> cases {
        "",
        " 2024-03-05",
        "2024-03-05 ",
        "2024-03-05\n",
        "2024-03-05\0"s,
        "2024-03-0\0"s,
        "2024/03/05",
        "2024.03.05",
        "2024 03 05",
        "2024-03-05T10:00",
        "2024-03-05 10:00",
        "2024-03",
        "2024",
        "2024-03-05-",
        "+2024-03-05",
        "-2024-03-05",
        "2024--3-05",
        "2024-03--5",
        "2024-03-+5",
        "024-03-05",
        "02024-03-05",
        "0000-01-01",
        "2024-00-10",
        "2024-0-10",
        "2024-13-10",
        "2024-003-05",
        "2024- 3-05",
        "2024-03-00",
        "2024-03-0",
        "2024-03- 0",
        "2024-03-32",
        "2024-03-005",
        "2024-03- 05",
        "2024-03-  5",
        "2024-03-\t5",
        "1900-02-29",
        "2100-02-29",
        "2023-02-29",
        "2023-02-30",
        "2023-04-31",
        "2023-06-31",
        "2023-09-31",
        "2023-11-31",
        "\uFF12\uFF10\uFF12\uFF14-03-05", // full-width digits
        "\u0662\u0660\u0662\u0664-03-05", // Arabic-Indic digits
        "2024\u201003-05", // Unicode hyphen
        "2024-03-05\u200F", // right-to-left mark
    };
    for (const auto& text : cases) {
        // Printed with quotes and escapes, so that an empty text, a trailing space or a NUL can be
        // told apart in the failure message.
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_FALSE(datewell::parse_entry_date(text).has_value());
    }
}

// A caller may pass a view that ends before its buffer does: whatever follows the view must not
// be read, or "2024-03-" cut from "2024-03-15" would pass as 1 March.
TEST(ParseEntryDate, ReadsNothingPastTheEndOfTheView)
{
    struct Cut {
        std::string_view buffer;
        std::size_t length;
        std::optional<year_month_day> date;
    };
    // Nine characters of "2024-03-15" are "2024-03-1", a good date although a 5 follows in the
    // buffer; nine of "2024-03- 5" end on the space, with no digit for the day.
    const std::vector<Cut> cases {
        { "2024-03-15", 8, std::nullopt },
        { "2024-03-15", 9, 2024y / March / 1 },
        { "2024-03- 5", 9, std::nullopt },
        { "2024-03-05", 7, std::nullopt },
        { "2024-03-05", 5, std::nullopt },
        { "2024-03-05", 4, std::nullopt },
        { "2024-03-05", 0, std::nullopt },
        { "2024-1-1-1", 8, 2024y / January / 1 },
        { "2024-12-312", 10, 2024y / December / 31 },
    };
    for (const auto& [buffer, length, date] : cases) {
        // The view shares the buffer's storage, so the characters cut off still lie right behind
        // it and a read too far would change the outcome. A copy of the cut text would hide that.
        const std::string_view view = buffer.substr(0, length);
        SCOPED_TRACE(testing::PrintToString(std::string(view)));
        EXPECT_EQ(datewell::parse_entry_date(view), date);
    }
}

} // namespace
