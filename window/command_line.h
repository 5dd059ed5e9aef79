// SPDX-FileCopyrightText: 2026 The Datewell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <optional>

namespace datewell {

// Answers --help (-h) and --version on stdout and gives the exit status; nullopt when the program
// is to start. Reads only the arguments, so it works with no display, before QApplication exists.
std::optional<int> answer_help_or_version(int argc, const char* const* argv);

// Refuses, on stderr, the first argument QApplication left (it takes the options it knows) and
// gives the exit status; nullopt when nothing was left.
std::optional<int> refuse_leftover_arguments(const QStringList& arguments);

} // namespace datewell
