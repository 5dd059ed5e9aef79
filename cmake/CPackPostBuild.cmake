# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack after it makes each package, before it copies the package out: what cpack leaves
# to the umask or to the file system is made the same on every machine.
cmake_policy(VERSION 3.25)
if(CPACK_GENERATOR STREQUAL "DEB")
    # The .deb's three members carry the modes the umask gave them; ar's deterministic mode
    # writes them again with mode 0644, owner 0 and time 0.
    find_program(AR ar REQUIRED)
    set(members "${CPACK_TOPLEVEL_DIRECTORY}/deb-members")
    foreach(package IN LISTS CPACK_PACKAGE_FILES)
        file(REMOVE_RECURSE "${members}")
        file(MAKE_DIRECTORY "${members}")
        execute_process(COMMAND ${AR} t "${package}" OUTPUT_VARIABLE names
            OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        string(REPLACE "\n" ";" names "${names}")
        execute_process(COMMAND ${AR} x "${package}" WORKING_DIRECTORY "${members}"
            COMMAND_ERROR_IS_FATAL ANY)
        file(REMOVE "${package}")
        execute_process(COMMAND ${AR} qcD "${package}" ${names} WORKING_DIRECTORY "${members}"
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
