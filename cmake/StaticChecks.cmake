# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks of the project's own tree, which HACKING.md describes, each run as its tool's users run
# it: reuse lint in the checkout (git tells it what .gitignore leaves out), shellcheck over the
# tracked shell scripts, clang-format over the tracked C++, and no line of the docs longer than 100
# characters. They judge a git checkout's files, so they run under the developer presets only: a
# distribution's build, with a debian/ of its own beside the sources, never runs them.
option(DATEWELL_CLANG_TIDY
    "Test that clang-tidy finds nothing in the C++ sources (slow: the clang preset runs it)" OFF)

if(DATEWELL_DEVELOPER_CHECKS)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
        message(FATAL_ERROR "DATEWELL_DEVELOPER_CHECKS checks a git checkout's files; "
            "${PROJECT_SOURCE_DIR} is not one")
    endif()
    find_package(Git REQUIRED)

    find_program(REUSE reuse)
    add_feature_info(reuse_lint_finds_every_licence REUSE "Debian package reuse")
    if(REUSE)
        add_test(NAME reuse_lint_finds_every_licence COMMAND ${REUSE} lint
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endif()

    # The shell scripts are the tracked files with a sh or bash shebang.
    find_program(SHELLCHECK shellcheck)
    add_feature_info(shellcheck_finds_no_warning SHELLCHECK "Debian package shellcheck")
    if(SHELLCHECK)
        add_test(NAME shellcheck_finds_no_warning
            COMMAND sh -c [["$0" grep -lzE '^#! */(usr/)?bin/(env +)?(ba)?sh( |$)' |
                xargs -0 "$1" --severity=warning]] ${GIT_EXECUTABLE} ${SHELLCHECK}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endif()

    find_program(CLANG_FORMAT clang-format)
    add_feature_info(cxx_is_clang_formatted CLANG_FORMAT "Debian package clang-format")
    if(CLANG_FORMAT)
        add_test(NAME cxx_is_clang_formatted
            COMMAND sh -c [["$0" ls-files -z '*.cpp' '*.h' | xargs -0 "$1" --dry-run --Werror]]
                ${GIT_EXECUTABLE} ${CLANG_FORMAT}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endif()

    # git grep finds no such line (status 1), in characters, not bytes, so that a "µ" counts once.
    add_test(NAME doc_lines_fit_in_100_characters
        COMMAND sh -c [=["$0" grep -nE '.{101}' -- '*.md' desktop/datewell.1.in; [ $? -eq 1 ]]=]
            ${GIT_EXECUTABLE}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(doc_lines_fit_in_100_characters PROPERTIES ENVIRONMENT LC_ALL=C.UTF-8)
endif()

# LLVM's run-clang-tidy, over every source of the tree that the build compiles, not over what the
# build folder generates; .clang-tidy makes every finding an error.
if(DATEWELL_CLANG_TIDY)
    set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
    find_program(RUN_CLANG_TIDY run-clang-tidy)
    find_program(CLANG_TIDY clang-tidy)
    add_feature_info(clang_tidy_finds_nothing "RUN_CLANG_TIDY;CLANG_TIDY"
        "Debian package clang-tidy")
    if(RUN_CLANG_TIDY AND CLANG_TIDY)
        cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
        add_test(NAME clang_tidy_finds_nothing
            COMMAND ${RUN_CLANG_TIDY} -clang-tidy-binary ${CLANG_TIDY} -p ${PROJECT_BINARY_DIR}
                -quiet -j ${cores} "^(?!${PROJECT_BINARY_DIR}/)${PROJECT_SOURCE_DIR}/")
    endif()
endif()
