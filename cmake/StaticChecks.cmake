# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks of the source tree itself, which HACKING.md describes: every file states its licence
# (reuse), the shell scripts have no shellcheck warning, the C++ has no clang-tidy finding, and
# no line of the docs is longer than 100 characters.
option(DATEWELL_CLANG_TIDY
    "Test that clang-tidy finds nothing in the C++ sources (slow: the clang preset runs it)" OFF)

find_program(REUSE reuse)
datewell_add_tool_test(reuse_lint_finds_every_licence NEEDS REUSE
    COMMAND ${PROJECT_SOURCE_DIR}/tools/check-licensing ${PROJECT_SOURCE_DIR})

find_program(SHELLCHECK shellcheck)
datewell_add_tool_test(shellcheck_finds_no_warning NEEDS SHELLCHECK
    COMMAND ${PROJECT_SOURCE_DIR}/tools/check-shell-scripts ${PROJECT_SOURCE_DIR})

add_test(NAME doc_lines_fit_in_100_characters
    COMMAND ${PROJECT_SOURCE_DIR}/tools/check-doc-lines ${PROJECT_SOURCE_DIR})

if(DATEWELL_CLANG_TIDY)
    set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
    find_program(CLANG_TIDY clang-tidy)
    datewell_add_tool_test(clang_tidy_finds_nothing NEEDS CLANG_TIDY
        COMMAND ${PROJECT_SOURCE_DIR}/tools/check-tidy ${PROJECT_BINARY_DIR} ${CLANG_TIDY})
endif()
