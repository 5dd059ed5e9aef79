// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <QStringList>

#include <cstdio>
#include <string_view>

namespace datewell {

namespace {

// Handles the command line on either side of QApplication's construction: main first has help and
// version answered from the raw argv, then has whatever Qt did not take refused. In both steps a
// value is the exit status main returns at once, and nullopt means carry on.
constexpr std::string_view help_text = R"(Usage: datewell [--help] [--version] [Qt options]

Datewell shows how many days an immigration case was pending, from its priority
date to its approval date, and the resulting CSPA age: the age in whole years on
today's local date, less the whole 365-day years of the time pending. Type the
dates in the window as YYYY-MM-DD and press Calculate.

Options:
  -h, --help     show this help and exit
  --version      show the version and exit

Qt's standard options, such as -platform NAME and -style NAME, are passed on to
Qt. The date forms, the options and the exit status in full: man datewell
)";

} // namespace

std::optional<int> answer_help_or_version(int argc, const char* const* argv)
{
    // The first match wins: "--version --help" prints only the version. Other arguments are passed
    // over here, since Qt has yet to take its own.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fwrite(help_text.data(), 1, help_text.size(), stdout);
            return 0;
        }
        if (argument == "--version") {
            // DATEWELL_VERSION must expand to a string literal, as it is joined at compile time.
            std::puts("datewell " DATEWELL_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<int> refuse_leftover_arguments(const QStringList& arguments)
{
    // Element 0 is the program name, so a size of 1 means nothing was left.
    if (arguments.size() < 2)
        return std::nullopt;
    std::fprintf(stderr, "datewell: unknown argument '%s' (see 'datewell --help')\n",
                 qPrintable(arguments.at(1)));
    return 2;
}

} // namespace datewell
