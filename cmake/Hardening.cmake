# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Hardening that fits the compiler and the target: each flag only where they accept it, and never
# a _FORTIFY_SOURCE level of our own over one that the distribution's flags already set.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported()

# -fcf-protection is x86 only; -mbranch-protection is its arm64 counterpart. With -Werror, as a
# flag that clang only warns about would fail every build with warnings as errors.
set(CMAKE_REQUIRED_FLAGS -Werror)
foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection
        -mbranch-protection=standard)
    string(MAKE_C_IDENTIFIER "DATEWELL_HAS${flag}" result)
    check_cxx_compiler_flag(${flag} ${result})
    if(${result})
        add_compile_options(${flag})
    endif()
endforeach()
foreach(flag -Wl,-z,relro -Wl,-z,now)
    string(MAKE_C_IDENTIFIER "DATEWELL_LINKS${flag}" result)
    check_linker_flag(CXX ${flag} ${result})
    if(${result})
        add_link_options(${flag})
    endif()
endforeach()
unset(CMAKE_REQUIRED_FLAGS)

# The check sees CMAKE_CXX_FLAGS (from CXXFLAGS) and the build type's flags; at -O2, so that a
# compiler that fortifies by default when optimising is seen too.
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
set(CMAKE_REQUIRED_FLAGS "-O2 ${CMAKE_CXX_FLAGS_${build_type}}")
check_cxx_source_compiles([[
#include <cstdio>
#ifdef _FORTIFY_SOURCE
#error the flags already choose a level
#endif
int main() { return 0; }
]] DATEWELL_FORTIFY_UNSET)
unset(CMAKE_REQUIRED_FLAGS)
if(DATEWELL_FORTIFY_UNSET)
    # glibc ignores it without optimisation, which every build type here but a bare Debug has.
    add_compile_definitions(_FORTIFY_SOURCE=2)
endif()
