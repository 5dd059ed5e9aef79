// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cspa_age.h"
#include "iso_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::chrono;

namespace {

// Checks the CSPA age as one sum: whole years of age on a given day, minus the days from priority
// to approval date divided by 365 and rounded down. Tables of cases go through cspa_figures and,
// for the age alone, through age_on, with the row in hand traced so that a failure names it. The
// date fixed here stands in for a clock, so the results do not depend on the day the tests run.
constexpr year_month_day today = 2026y / December / 15;

struct Pending {
    std::string priority;
    std::string approval;
    int days;
    // Floor of days / 365; a negative value raises the expected age.
    int years_subtracted;
};

// Born 2000-06-15, so 26 on today; only the time pending moves the figure.
TEST(CspaFigures, SubtractsWholeDaysOf365FlooredTowardMinusInfinity)
{
    // 729 days are one short of 2 * 365, so one year comes off: 26 - 1 = 25. -366 days round down
    // to -2 and give 28, where truncation toward zero would give 27.
    const std::vector<Pending> cases {
        { "2021-01-01", "2021-01-01", 0, 0 },
        { "2021-01-01", "2021-12-31", 364, 0 },
        { "2021-01-01", "2022-01-01", 365, 1 },
        { "2021-01-01", "2022-12-31", 729, 1 },
        { "2021-01-01", "2023-01-01", 730, 2 },
        { "2020-01-01", "2021-01-01", 366, 1 }, // across a leap day: still one year
        { "2020-02-28", "2020-03-01", 2, 0 },
        { "1900-02-28", "1900-03-01", 1, 0 },
        { "2021-01-02", "2021-01-01", -1, -1 },
        { "2022-01-01", "2021-01-01", -365, -1 },
        { "2022-01-02", "2021-01-01", -366, -2 },
        { "0001-01-01", "9999-12-31", 3652058, 10005 },
        { "9999-12-31", "0001-01-01", -3652058, -10006 },
    };
    for (const auto& [priority, approval, days, years_subtracted] : cases) {
        SCOPED_TRACE(std::string(priority).append(" to ").append(approval));
        const auto figures = datewell::cspa_figures(priority, approval, "2000-06-15", today);
        ASSERT_TRUE(figures.has_value());
        EXPECT_EQ(figures->time_pending.count(), days);
        EXPECT_EQ(figures->cspa_age, 26 - years_subtracted);
    }
}

struct Age {
    year_month_day dob;
    year_month_day today;
    int age;
};

TEST(AgeOn, CountsWholeYearsOnTheGivenDay)
{
    // On 2027-02-28 someone born on 29 February is still 26: the years differ by 27, but the
    // birthday has not come; 1 March completes it. A birth on 2026-12-20 gives 0 - 1 = -1 five
    // days earlier.
    const std::vector<Age> cases {
        { 2000y / December / 15, 2026y / December / 15, 26 }, // birthday completes the year
        { 2000y / December / 15, 2026y / December / 14, 25 },
        { 2000y / November / 30, 2026y / December / 1, 26 }, // months decide before days
        { 2000y / December / 1, 2026y / November / 30, 25 },
        { 2000y / February / 29, 2027y / February / 28, 26 },
        { 2000y / February / 29, 2027y / March / 1, 27 },
        { 2000y / February / 29, 2028y / February / 29, 28 },
        { 2026y / December / 15, 2026y / December / 15, 0 },
        { 2026y / December / 20, 2026y / December / 15, -1 },
        { 2030y / January / 1, 2026y / December / 15, -4 },
        { year { 1 } / January / 1, 9999y / December / 31, 9998 },
    };
    for (const auto& [dob, on, age] : cases) {
        SCOPED_TRACE(iso_text(dob) + " on " + iso_text(on));
        EXPECT_EQ(datewell::age_on(dob, on), age);
    }
}

TEST(CspaFigures, TakesTheAgeOnTodayNotOnTheCaseDates)
{
    // Equal case dates leave nothing pending, so the figure is the plain age: 25 five days before
    // the birthday, 26 on it. Counted on the case dates it would be 19.
    const auto before = datewell::cspa_figures("2020-01-01", "2020-01-01", "2000-12-20", today);
    const auto after
        = datewell::cspa_figures("2020-01-01", "2020-01-01", "2000-12-20", 2026y / December / 20);
    ASSERT_TRUE(before && after);
    EXPECT_EQ(before->cspa_age, 25);
    EXPECT_EQ(after->cspa_age, 26);
}

TEST(CspaFigures, AFutureBirthDateGivesANegativeFigure)
{
    // Nothing is pending, so the -1 comes from the birth date alone, and it is a result, not a
    // rejection.
    const auto figures = datewell::cspa_figures("2026-01-01", "2026-01-01", "2026-12-20", today);
    ASSERT_TRUE(figures.has_value());
    EXPECT_EQ(figures->cspa_age, -1);
}

struct FarClock {
    year_month_day today;
    std::string priority;
    std::string approval;
    std::string dob;
    int cspa_age;
};

// A clock set far out gives a date outside the years an entry can hold; the figures stay exact
// (and the sanitizer build checks that no step overflows).
TEST(CspaFigures, StaysExactForAClockFarOutsideTheEntryYears)
{
    // The first row's age is -32767 - 9999, less one because 1 January precedes 31 December:
    // -42767; the 10005 years pending then come off. In the last row 366 days take one year from
    // 10000.
    const std::vector<FarClock> cases {
        { year::min() / January / 1, "0001-01-01", "9999-12-31", "9999-12-31", -42767 - 10005 },
        { year::max() / December / 31, "9999-12-31", "0001-01-01", "0001-01-01", 32766 + 10006 },
        { year { 0 } / February / 29, "2020-01-01", "2020-01-01", "0001-02-28", -1 },
        { year { -1 } / March / 1, "2020-01-01", "2020-01-01", "0001-03-01", -2 },
        { year { 10000 } / January / 1, "2020-01-01", "2020-01-01", "9999-12-31", 0 },
        { year { 12000 } / June / 15, "2020-01-01", "2021-01-01", "2000-06-15", 9999 },
    };
    for (const auto& [on, priority, approval, dob, cspa_age] : cases) {
        SCOPED_TRACE(iso_text(on));
        const auto figures = datewell::cspa_figures(priority, approval, dob, on);
        ASSERT_TRUE(figures.has_value());
        EXPECT_EQ(figures->cspa_age, cspa_age);
    }
}

TEST(CspaFigures, AnyInvalidTextGivesNoFigures)
{
    const std::string valid = "2020-01-01";
    // After the all-empty row, each row spoils a different argument, so a check left out for one
    // of them would show.
    const std::vector<std::vector<std::string>> cases {
        { "", "", "" },
        { "2020-13-01", valid, valid },
        { valid, "2021-02-29", valid },
        { valid, valid, "2000-01-01 " },
    };
    for (const auto& texts : cases) {
        SCOPED_TRACE(testing::PrintToString(texts));
        EXPECT_EQ(datewell::cspa_figures(texts[0], texts[1], texts[2], today), std::nullopt);
    }
}

} // namespace
