// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace datewell {

namespace {

using namespace std::string_view_literals;

// The options QGuiApplication, QApplication and the X11 platform read from the command line, as
// their documentation lists them. Qt takes each with one dash or two.
constexpr std::array qt_options_with_value
    = { "platform"sv,    "platformpluginpath"sv, "platformtheme"sv, "plugin"sv, "qwindowgeometry"sv,
        "qwindowicon"sv, "qwindowtitle"sv,       "session"sv,       "style"sv,  "stylesheet"sv,
        "display"sv,     "geometry"sv,           "title"sv,         "icon"sv,   "name"sv,
        "visual"sv };
constexpr std::array qt_flags = { "reverse"sv, "widgetcount"sv, "nograb"sv, "dograb"sv, "sync"sv };
constexpr std::array qt_options_with_equals = { "style="sv, "stylesheet="sv, "qmljsdebugger="sv };

template<std::size_t N>
bool is_one_of(std::string_view name, const std::array<std::string_view, N>& names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

constexpr std::string_view help_text = R"(Usage: datewell [--help] [--version] [Qt options]

Datewell shows how many days an immigration case was pending, from its priority
date to its approval date, and the resulting CSPA age: the age in whole years on
today's date, less the whole 365-day years of the time pending. Type the three
dates in the window as YYYY-MM-DD and press Calculate. The figure is an estimate,
not legal advice.

Options:
  -h, --help     show this help and exit
  --version      show the version and exit

Qt's standard options, such as -platform NAME, -style NAME and -reverse, are
passed on to Qt.
)";

} // namespace

CommandLine read_command_line(std::span<const char* const> arguments)
{
    using Action = CommandLine::Action;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h")
            return { Action::show_help, {} };
        if (argument == "--version")
            return { Action::show_version, {} };
        if (!argument.starts_with('-') || argument == "-" || argument == "--")
            return { Action::refuse, "unexpected argument '" + std::string(argument) + "'" };

        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        if (is_one_of(name, qt_flags))
            continue;
        if (is_one_of(name, qt_options_with_value)) {
            if (++i == arguments.size())
                return { Action::refuse, "option '" + std::string(argument) + "' needs a value" };
            continue;
        }
        const auto equals = name.find('=');
        if (equals != std::string_view::npos
            && is_one_of(name.substr(0, equals + 1), qt_options_with_equals))
            continue;
        return { Action::refuse, "unknown option '" + std::string(argument) + "'" };
    }
    return {};
}

std::optional<int> answer_command_line(int argc, const char* const* argv)
{
    const auto command = read_command_line(
        std::span(argv, static_cast<std::size_t>(std::max(argc, 1))).subspan(1));
    switch (command.action) {
    case CommandLine::Action::start:
        return std::nullopt;
    case CommandLine::Action::show_help:
        std::fwrite(help_text.data(), 1, help_text.size(), stdout);
        return 0;
    case CommandLine::Action::show_version:
        std::puts("datewell " DATEWELL_VERSION);
        return 0;
    case CommandLine::Action::refuse:
        std::fprintf(stderr, "datewell: %s (see 'datewell --help')\n", command.refusal.c_str());
        return 2;
    }
    return std::nullopt;
}

} // namespace datewell
