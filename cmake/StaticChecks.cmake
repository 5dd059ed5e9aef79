# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks of the project's own tree, which HACKING.md describes: every file states its licence
# (reuse), the shell scripts have no shellcheck warning, no line of the docs is longer than 100
# characters, and the C++ has no clang-tidy finding. They judge the files git tracks, so they run
# in a git checkout under the developer presets only: a distribution's build, with a debian/ or a
# spec file of its own beside the sources, never runs them.
option(DATEWELL_CLANG_TIDY
    "Test that clang-tidy finds nothing in the C++ sources (slow: the clang preset runs it)" OFF)

if(DATEWELL_DEVELOPER_CHECKS)
    find_program(GIT git)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
        message(FATAL_ERROR "DATEWELL_DEVELOPER_CHECKS checks a git checkout's files; "
            "${PROJECT_SOURCE_DIR} is not one")
    endif()
    find_program(REUSE reuse)
    datewell_add_tool_test(reuse_lint_finds_every_licence NEEDS REUSE GIT
        COMMAND ${PROJECT_SOURCE_DIR}/tools/check-licensing ${PROJECT_SOURCE_DIR})

    find_program(SHELLCHECK shellcheck)
    datewell_add_tool_test(shellcheck_finds_no_warning NEEDS SHELLCHECK GIT
        COMMAND ${PROJECT_SOURCE_DIR}/tools/check-shell-scripts ${PROJECT_SOURCE_DIR})

    datewell_add_tool_test(doc_lines_fit_in_100_characters NEEDS GIT
        COMMAND ${PROJECT_SOURCE_DIR}/tools/check-doc-lines ${PROJECT_SOURCE_DIR})

    # The three above pass a file planted untracked and fail it tracked, in a scratch repository.
    datewell_add_tool_test(tree_checks_judge_tracked_files_only NEEDS REUSE SHELLCHECK GIT
        COMMAND ${PROJECT_SOURCE_DIR}/tools/test-tree-checks)

    # The copies of the homepage, the contact and the version, in debian/ and the docs.
    add_test(NAME copies_of_the_homepage_contact_and_version_agree
        COMMAND ${PROJECT_SOURCE_DIR}/tools/test-copies-agree ${PROJECT_HOMEPAGE_URL}
            ${DATEWELL_CONTACT} ${PROJECT_VERSION} ${PROJECT_SOURCE_DIR})

    # A test skipped for want of a tool names its Debian package, one from debian/control.
    add_test(NAME skipped_tests_name_their_debian_package
        COMMAND ${PROJECT_SOURCE_DIR}/tools/test-skipped-tests ${CMAKE_COMMAND} ${CMAKE_CTEST_COMMAND}
            ${PROJECT_SOURCE_DIR})
endif()

# LLVM's run-clang-tidy, over every source of the tree that the build compiles, not over what the
# build folder generates; .clang-tidy makes every finding an error.
if(DATEWELL_CLANG_TIDY)
    set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
    find_program(RUN_CLANG_TIDY run-clang-tidy)
    find_program(CLANG_TIDY clang-tidy)
    cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
    datewell_add_tool_test(clang_tidy_finds_nothing NEEDS RUN_CLANG_TIDY CLANG_TIDY
        COMMAND ${RUN_CLANG_TIDY} -clang-tidy-binary ${CLANG_TIDY} -p ${PROJECT_BINARY_DIR}
            -quiet -j ${cores} "^(?!${PROJECT_BINARY_DIR}/)${PROJECT_SOURCE_DIR}/")
endif()
