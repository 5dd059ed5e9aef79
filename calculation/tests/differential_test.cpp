// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds the parser a large stream of generated texts, most of them close to a date, and compares
// every outcome with the independent reference recognizer.

#include "entry_date.h"
#include "reference_entry_date.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace {

class TextGenerator {
public:
    explicit TextGenerator(std::uint32_t seed)
        : random(seed)
    {
    }

    std::string next() { return pick(0, 3) == 0 ? noise() : near_date(); }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    char any_char()
    {
        // Digits most of the time, then the separators that matter, then bytes that must never
        // count: other separators, control characters and the lead bytes of UTF-8 digits of
        // other scripts and of full-width digits.
        static constexpr std::string_view rare = "/.+T: \t\n\r\v\x7f\xd9\xef\xbc\xa0\x80";
        const int kind = pick(0, 9);
        if (kind < 6)
            return static_cast<char>('0' + pick(0, 9));
        if (kind < 8)
            return '-';
        if (kind == 8)
            return pick(0, 1) == 0 ? ' ' : '\0';
        return rare[static_cast<std::size_t>(pick(0, static_cast<int>(rare.size()) - 1))];
    }

    std::string noise()
    {
        std::string text;
        for (int length = pick(0, 14); length > 0; --length)
            text += any_char();
        return text;
    }

    // A year, month and day, each possibly out of range, written in one of the shapes the
    // parser accepts or close to one, then edited at up to two places.
    std::string near_date()
    {
        const auto digits = [](int value, int width) {
            std::string out(static_cast<std::size_t>(width), '0');
            for (int i = width - 1; i >= 0; --i, value /= 10)
                out[static_cast<std::size_t>(i)] = static_cast<char>('0' + (value % 10));
            return out;
        };
        const int y = pick(0, 3) == 0 ? pick(0, 40) : pick(0, 9999);
        const int m = pick(0, 13);
        const int d = pick(0, 32);

        std::string text = digits(y, pick(0, 9) == 0 ? pick(3, 5) : 4) + '-';
        text += m < 10 && pick(0, 1) == 0 ? digits(m, 1) : digits(m, pick(0, 9) == 0 ? 3 : 2);
        text += '-';
        switch (d < 10 ? pick(0, 3) : pick(0, 1) * 2) {
        case 0:
            text += digits(d, 2);
            break;
        case 1:
            text += digits(d, 1);
            break;
        case 2:
            text += ' ' + digits(d, d < 10 ? 1 : 2);
            break;
        default:
            text += "  " + digits(d, 1);
        }

        for (int edits = pick(0, 4) - 2; edits > 0; --edits) {
            const auto at = static_cast<std::size_t>(pick(0, static_cast<int>(text.size())));
            switch (pick(0, 2)) {
            case 0:
                text.insert(at, 1, any_char());
                break;
            case 1:
                if (at < text.size())
                    text.erase(at, 1);
                break;
            default:
                if (at < text.size())
                    text[at] = any_char();
            }
        }
        return text;
    }

    std::mt19937 random;
};

TEST(Differential, ParserAgreesWithAnIndependentRecognizer)
{
    TextGenerator generator(20261215); // fixed, so that a failure is repeatable
    long accepted = 0;
    long rejected = 0;
    long disagreements = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const std::string text = generator.next();
        const auto parsed = datewell::parse_entry_date(text);
        const auto expected = reference::entry_date(text);
        const bool agree
            = parsed ? expected && reference::from_chrono(*parsed) == *expected : !expected;
        if (!agree) {
            ADD_FAILURE() << "parser and reference disagree on \"" << text << '"';
            ASSERT_LT(++disagreements, 20);
        }
        ++(parsed ? accepted : rejected);
    }
    // Both outcomes must be common, or the comparison above says little.
    EXPECT_GT(accepted, 100'000);
    EXPECT_GT(rejected, 100'000);
}

} // namespace
