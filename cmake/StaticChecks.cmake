# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks of the source tree itself, which the README promises.

find_program(SHELLCHECK shellcheck)
datewell_add_tool_test(shellcheck_finds_no_warning NEEDS SHELLCHECK
    COMMAND ${PROJECT_SOURCE_DIR}/tools/check-shell-scripts ${PROJECT_SOURCE_DIR})
