# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later

option(DATEWELL_REQUIRE_TEST_TOOLS
    "Fail at configure when a test's tool is missing, instead of skipping the test" OFF)

# datewell_add_tool_test(NAME NEEDS VAR... COMMAND ...): add_test(NAME COMMAND ...) when every VAR
# holds a found tool (from find_program or find_file). When one is missing, NAME is still listed,
# as a test that CTest reports skipped with the missing tools named, so that a build without
# them still configures and tests the rest; with DATEWELL_REQUIRE_TEST_TOOLS, configure fails.
function(datewell_add_tool_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "NEEDS;COMMAND")
    set(missing)
    foreach(var IN LISTS arg_NEEDS)
        if(NOT ${var})
            list(APPEND missing ${var})
        endif()
    endforeach()
    if(NOT missing)
        add_test(NAME ${name} COMMAND ${arg_COMMAND})
        return()
    endif()
    list(JOIN missing ", " missing)
    if(DATEWELL_REQUIRE_TEST_TOOLS)
        message(FATAL_ERROR "${name} needs ${missing}; ./test installs what the tests need")
    endif()
    message(STATUS "${name} will be skipped: ${missing} not found")
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -E echo "skipped: ${missing} not found")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: ")
endfunction()
