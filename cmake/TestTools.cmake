# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later

option(DATEWELL_REQUIRE_TEST_TOOLS
    "Fail at configure when a test's tool is missing, instead of skipping the test" OFF)

# Each tool a test may need: the variable that find_program, find_file or find_package sets, the
# tool's name, and the Debian package that has it, named alike on Debian 12, 13 and testing.
set(DATEWELL_TEST_TOOLS
    APPSTREAMCLI appstreamcli appstream
    CLANG_TIDY clang-tidy clang-tidy
    DESKTOP_FILE_VALIDATE desktop-file-validate desktop-file-utils
    GIT git git
    GOOGLETEST GoogleTest libgtest-dev
    HARDENING_CHECK hardening-check devscripts
    LIBFAKETIME libfaketime libfaketime
    OPENBOX openbox openbox
    REUSE reuse reuse
    RUN_CLANG_TIDY run-clang-tidy clang-tidy
    SHELLCHECK shellcheck shellcheck
    STRACE strace strace
    WESTON weston weston
    WMCTRL wmctrl wmctrl
    XCLIP xclip xclip
    XDOTOOL xdotool xdotool
    XAUTH xauth xauth
    XVFB_RUN xvfb-run xvfb
    XWININFO xwininfo x11-utils)

# datewell_add_tool_test(NAME NEEDS VAR... COMMAND ...): add_test(NAME COMMAND ...) when every VAR
# holds a found tool (from find_program or find_file). When one is missing, NAME is still listed,
# as a test that CTest reports skipped with the missing tools and their Debian packages named, so
# that a build without them still configures and tests the rest; with DATEWELL_REQUIRE_TEST_TOOLS,
# configure fails.
function(datewell_add_tool_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "NEEDS;COMMAND")
    set(missing)
    set(packages)
    foreach(var IN LISTS arg_NEEDS)
        list(FIND DATEWELL_TEST_TOOLS ${var} at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${name} needs ${var}, which DATEWELL_TEST_TOOLS does not list")
        endif()
        if(NOT ${var})
            math(EXPR tool_at "${at} + 1")
            math(EXPR package_at "${at} + 2")
            list(GET DATEWELL_TEST_TOOLS ${tool_at} tool)
            list(GET DATEWELL_TEST_TOOLS ${package_at} package)
            list(APPEND missing ${tool})
            list(APPEND packages ${package})
        endif()
    endforeach()
    if(NOT missing)
        add_test(NAME ${name} COMMAND ${arg_COMMAND})
        return()
    endif()
    list(JOIN missing ", " missing)
    list(JOIN packages " " packages)
    set(reason "${missing} not found (Debian: apt install ${packages})")
    if(DATEWELL_REQUIRE_TEST_TOOLS)
        message(FATAL_ERROR "${name} needs ${reason}; ./test installs what the tests need")
    endif()
    message(STATUS "${name} will be skipped: ${reason}")
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "skipped: ${reason}")
    # CTest never shows a skipped test's output but with -V; the label is shown in its summary.
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: "
        LABELS "skipped: apt install ${packages}")
endfunction()
