# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cpack -G RPM in a build folder gives datewell-<version>-1.<arch>.rpm, for distributions that
# use RPM. Debian's package is built by dpkg-buildpackage from debian/, not by cpack.
set(CPACK_PACKAGE_NAME datewell)
set(CPACK_PACKAGE_VENDOR Datewell)
set(CPACK_PACKAGE_CONTACT "${DATEWELL_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION [[
Datewell is a small desktop calculator for people following an immigration
case. From a priority date, an approval date and a date of birth it shows how
many days the case was pending and the resulting CSPA age: the age in whole
years on today's date, less the whole 365-day years of the time pending.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR RPM)

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE GPL-3.0-or-later)
set(CPACK_RPM_PACKAGE_GROUP Applications/Productivity)
set(CPACK_RPM_PACKAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${DATEWELL_CONTACT}")
# The filesystem package owns these; the RPM owns only its files and its doc folder.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/icons /usr/share/icons/hicolor
    /usr/share/icons/hicolor/scalable /usr/share/icons/hicolor/scalable/apps
    /usr/share/man /usr/share/man/man1 /usr/share/metainfo)

set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
