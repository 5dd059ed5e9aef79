# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks of the source tree itself, which the README promises: every file states its licence
# (reuse) and the shell scripts have no shellcheck warning.

find_program(REUSE reuse)
datewell_add_tool_test(reuse_lint_finds_every_licence NEEDS REUSE
    COMMAND ${PROJECT_SOURCE_DIR}/tools/check-licensing ${PROJECT_SOURCE_DIR})

find_program(SHELLCHECK shellcheck)
datewell_add_tool_test(shellcheck_finds_no_warning NEEDS SHELLCHECK
    COMMAND ${PROJECT_SOURCE_DIR}/tools/check-shell-scripts ${PROJECT_SOURCE_DIR})
