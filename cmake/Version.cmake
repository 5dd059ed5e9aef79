# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later

# DATEWELL_VERSION is what `datewell --version` and the manual say. A release is the commit that
# sets project()'s VERSION; a git checkout of a later commit is built as VERSION+gitN.gHASH, N
# commits past it, which sorts above the release and below the next one, so that a report names the
# code that ran. Without git (a tarball) it is VERSION, or what the packager gives, such as the
# upstream part of a snapshot's Debian version.
set(DATEWELL_VERSION "" CACHE STRING
    "The version the program states, when not built from a git checkout (default: VERSION)")
set(datewell_given_version "${DATEWELL_VERSION}")
if(NOT datewell_given_version AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    find_package(Git QUIET)
endif()
if(datewell_given_version)
    if(NOT datewell_given_version MATCHES "^${PROJECT_VERSION}($|\\+)")
        message(FATAL_ERROR "DATEWELL_VERSION ${datewell_given_version} is not ${PROJECT_VERSION} "
            "or a build past it (${PROJECT_VERSION}+...)")
    endif()
    set(DATEWELL_BUILD_VERSION "${datewell_given_version}")
elseif(GIT_FOUND)
    macro(datewell_git output)
        execute_process(COMMAND ${GIT_EXECUTABLE} ${ARGN} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE ${output} OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
    endmacro()
    datewell_git(release log -1 --format=%H "-G^ +VERSION " -- CMakeLists.txt)
    datewell_git(head rev-parse --short=7 HEAD)
    set(DATEWELL_BUILD_VERSION "${PROJECT_VERSION}")
    if(NOT release)
        # A shallow clone that lacks the release's commit: the commit alone.
        string(APPEND DATEWELL_BUILD_VERSION "+g${head}")
    else()
        datewell_git(past rev-list --count ${release}..HEAD)
        if(past GREATER 0)
            string(APPEND DATEWELL_BUILD_VERSION "+git${past}.g${head}")
        endif()
    endif()
    # Configured again after each commit or checkout.
    datewell_git(head_log rev-parse --path-format=absolute --git-path logs/HEAD)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_log})
else()
    set(DATEWELL_BUILD_VERSION "${PROJECT_VERSION}")
endif()
message(STATUS "Datewell ${DATEWELL_BUILD_VERSION}")
# For a package's rules, which name the package after it.
file(WRITE ${PROJECT_BINARY_DIR}/datewell-version "${DATEWELL_BUILD_VERSION}\n")
