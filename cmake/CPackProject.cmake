# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack before it makes each package.
cmake_policy(VERSION 3.25)
set(source_dir "${CPACK_DATEWELL_SOURCE_DIR}")
set(epoch_file cmake/SourceDateEpoch.cmake)
set(in_git FALSE)
if(EXISTS "${source_dir}/.git")
    find_program(GIT git)
    if(GIT)
        set(in_git TRUE)
    endif()
endif()

# Every time stamp in a package is SOURCE_DATE_EPOCH, when cpack is given none: the last commit's
# date in a git checkout, else the date that the source release recorded, else the date of the
# newest release in the changelog.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    if(in_git)
        # Fails, and falls through, where git refuses a checkout that another user owns.
        execute_process(COMMAND ${GIT} log -1 --format=%ct WORKING_DIRECTORY "${source_dir}"
            OUTPUT_VARIABLE DATEWELL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE failed ERROR_QUIET)
        if(failed)
            set(in_git FALSE)
            unset(DATEWELL_SOURCE_DATE_EPOCH)
        endif()
    endif()
    if(NOT in_git AND EXISTS "${source_dir}/${epoch_file}")
        include("${source_dir}/${epoch_file}")
    endif()
    if(NOT "${DATEWELL_SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
        file(STRINGS "${source_dir}/desktop/changelog" signature REGEX "^ -- .*>  " LIMIT_COUNT 1)
        string(REGEX REPLACE "^ -- .*>  " "" release_date "${signature}")
        execute_process(COMMAND date -u -d "${release_date}" +%s
            OUTPUT_VARIABLE DATEWELL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${DATEWELL_SOURCE_DATE_EPOCH})
endif()

if(CPACK_GENERATOR STREQUAL "DEB")
    # The Debian-format copyright and changelog, which a plain install leaves out.
    list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build_dir)
    list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${build_dir}" datewell debian /)
endif()
