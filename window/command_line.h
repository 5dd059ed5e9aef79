// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>

namespace datewell {

// What the command line asks for. Datewell has only --help and --version of its own; Qt's
// standard options (-platform, -style, -reverse, ...) are let through for QApplication, and
// anything else is refused.
struct CommandLine {
    enum class Action { start, show_help, show_version, refuse };
    Action action = Action::start;
    std::string refusal; // why, when refused, naming the argument
};

// arguments: argv[1] to argv[argc - 1]. Reads nothing but the arguments.
CommandLine read_command_line(std::span<const char* const> arguments);

// Answers --help, --version or a refused argument on stdout or stderr and gives the exit status;
// nullopt when the program is to start. Touches no display, so it runs before QApplication.
std::optional<int> answer_command_line(int argc, const char* const* argv);

} // namespace datewell
