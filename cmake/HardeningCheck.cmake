# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening-check (devscripts) judges the built and the packaged program. Its control-flow
# protection check (x86 CET) fails wherever the toolchain cannot mark a program at all: the linker
# marks it only when every object linked in is marked, the C runtime's start files included, and
# Debian 12's are not. So a small program built here with -fcf-protection decides: when it comes
# out marked, Datewell must be marked too; otherwise that one check is skipped.
find_program(HARDENING_CHECK hardening-check)
set(DATEWELL_HARDENING_CHECK_OPTIONS)
if(HARDENING_CHECK)
    set(probe_dir ${CMAKE_BINARY_DIR}/cet-probe)
    file(WRITE ${probe_dir}/probe.cpp "#include <cstdio>\nint main() { std::puts(\"\"); }\n")
    try_compile(probe_built ${probe_dir}/build ${probe_dir}/probe.cpp
        COMPILE_DEFINITIONS -fcf-protection
        COPY_FILE ${probe_dir}/probe)
    set(probe_marked FALSE)
    if(probe_built)
        execute_process(COMMAND ${HARDENING_CHECK} --nopie --nostackprotector --nofortify
                --norelro --nobindnow ${probe_dir}/probe
            RESULT_VARIABLE probe_failed OUTPUT_QUIET ERROR_QUIET)
        if(NOT probe_failed)
            set(probe_marked TRUE)
        endif()
    endif()
    if(probe_marked)
        message(STATUS "This toolchain marks programs for control-flow protection: required")
    else()
        message(STATUS "This toolchain cannot mark programs for control-flow protection: "
            "hardening-check runs with --nocfprotection")
        set(DATEWELL_HARDENING_CHECK_OPTIONS --nocfprotection)
    endif()
endif()
