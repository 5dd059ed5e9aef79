# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening-check (devscripts) judges the built and the packaged program. Its checks for
# control-flow protection (x86 CET) and branch protection (arm64 BTI and PAC, checked since
# devscripts 2.25) fail wherever the toolchain cannot mark a program at all: the linker marks it
# only when every object linked in is marked, the C runtime's start files included, and neither
# Debian 12's nor Debian 13's x86 ones are; branch protection does not exist on x86. So for each, a
# small program built here with the flag decides: when it comes out marked, Datewell must be marked
# too; otherwise that one check is skipped.
include(CheckCXXSourceCompiles)
find_program(HARDENING_CHECK hardening-check)
set(DATEWELL_HARDENING_CHECK_OPTIONS)
if(HARDENING_CHECK)
    execute_process(COMMAND ${HARDENING_CHECK} --help OUTPUT_VARIABLE help ERROR_QUIET)
    set(marking_skips --nocfprotection)
    if(help MATCHES "--nobranchprotection")
        list(APPEND marking_skips --nobranchprotection)
    endif()
    set(probe_dir ${CMAKE_BINARY_DIR}/hardening-probe)
    file(WRITE ${probe_dir}/probe.cpp "#include <cstdio>\nint main() { std::puts(\"\"); }\n")

    # datewell_probe_marking(NAME FLAG SKIP): skips that check unless a program built with FLAG
    # passes it, all other checks skipped.
    function(datewell_probe_marking name flag skip)
        if(NOT skip IN_LIST marking_skips)
            return()
        endif()
        set(others ${marking_skips})
        list(REMOVE_ITEM others ${skip})
        string(MAKE_C_IDENTIFIER "${skip}" id)
        try_compile(built${id} ${probe_dir}/${id} ${probe_dir}/probe.cpp
            COMPILE_DEFINITIONS ${flag}
            COPY_FILE ${probe_dir}/${id}-probe)
        set(probe_failed TRUE)
        if(built${id})
            execute_process(COMMAND ${HARDENING_CHECK} --nopie --nostackprotector --nofortify
                    --norelro --nobindnow ${others} ${probe_dir}/${id}-probe
                RESULT_VARIABLE probe_failed OUTPUT_QUIET ERROR_QUIET)
        endif()
        if(probe_failed)
            message(STATUS "This toolchain cannot mark programs for ${name}: "
                "hardening-check runs with ${skip}")
            list(APPEND DATEWELL_HARDENING_CHECK_OPTIONS ${skip})
            set(DATEWELL_HARDENING_CHECK_OPTIONS ${DATEWELL_HARDENING_CHECK_OPTIONS} PARENT_SCOPE)
        else()
            message(STATUS "This toolchain marks programs for ${name}: required")
        endif()
    endfunction()
    datewell_probe_marking("control-flow protection" -fcf-protection --nocfprotection)
    datewell_probe_marking("branch protection" -mbranch-protection=standard --nobranchprotection)

    # glibc fortifies nothing unoptimised, as in a None build given no flags.
    string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
    set(CMAKE_REQUIRED_FLAGS "${CMAKE_CXX_FLAGS_${build_type}}")
    check_cxx_source_compiles("#ifndef __OPTIMIZE__\n#error\n#endif\nint main() {}"
        DATEWELL_OPTIMISES)
    unset(CMAKE_REQUIRED_FLAGS)
    if(NOT DATEWELL_OPTIMISES)
        message(STATUS "This build does not optimise: hardening-check runs with --nofortify")
        list(APPEND DATEWELL_HARDENING_CHECK_OPTIONS --nofortify)
    endif()
endif()
