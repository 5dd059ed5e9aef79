// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using datewell::CommandLine;
using datewell::read_command_line;
using Action = CommandLine::Action;

struct Case {
    std::vector<const char*> arguments;
    Action action;
    std::string refusal;
};

class ReadCommandLine : public testing::TestWithParam<Case> { };

TEST_P(ReadCommandLine, AnswersOwnOptionsPassesQtsOnAndRefusesTheRest)
{
    const Case& c = GetParam();
    const CommandLine got = read_command_line(c.arguments);
    EXPECT_EQ(got.action, c.action);
    EXPECT_EQ(got.refusal, c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ReadCommandLine,
    testing::Values(
        Case { {}, Action::start, "" }, Case { { "--help" }, Action::show_help, "" },
        Case { { "-h" }, Action::show_help, "" },
        Case { { "--version" }, Action::show_version, "" },
        // The first of Datewell's own options wins, wherever it stands.
        Case { { "-reverse", "--version", "--help" }, Action::show_version, "" },
        // Qt's options, with one dash or two, their values, and the name=value forms.
        Case { { "-platform", "offscreen" }, Action::start, "" },
        Case { { "--platform", "xcb", "-style", "Fusion", "-reverse" }, Action::start, "" },
        Case {
            { "-style=Fusion", "--stylesheet=a.qss", "-qwindowtitle", "x y" }, Action::start, "" },
        // A value that looks like an option is still the value.
        Case { { "-qwindowtitle", "--help" }, Action::start, "" },
        Case { { "--verbose" }, Action::refuse, "unknown option '--verbose'" },
        Case { { "-version" }, Action::refuse, "unknown option '-version'" },
        Case { { "-platform=offscreen" }, Action::refuse, "unknown option '-platform=offscreen'" },
        Case { { "-reverse", "-x" }, Action::refuse, "unknown option '-x'" },
        Case { { "-platform" }, Action::refuse, "option '-platform' needs a value" },
        Case { { "2024-01-01" }, Action::refuse, "unexpected argument '2024-01-01'" },
        Case { { "-" }, Action::refuse, "unexpected argument '-'" },
        Case { { "" }, Action::refuse, "unexpected argument ''" }));

} // namespace
