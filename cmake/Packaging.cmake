# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later

# In a release build folder: cpack -G DEB gives datewell_<version>_<arch>.deb and cpack -G RPM
# gives datewell-<version>-1.<arch>.rpm from the same install. The source release is made by
# git archive (README), which records the commit's date in it (.gitattributes).
set(CPACK_PACKAGE_NAME datewell)
set(CPACK_PACKAGE_VENDOR Datewell)
set(CPACK_PACKAGE_CONTACT "${DATEWELL_CONTACT}")
# Debian wants the description's lines under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
Datewell is a small desktop calculator for people following an immigration
case. From a priority date, an approval date and a date of birth it shows how
many days the case was pending and the resulting CSPA age: the age in whole
years on today's date, less the whole 365-day years of the time pending.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
# Folders the packages create get the same mode whatever the umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Read by cpack for each package: the time stamps (SOURCE_DATE_EPOCH) and the Debian-only files.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackProject.cmake)
set(CPACK_DATEWELL_SOURCE_DIR ${PROJECT_SOURCE_DIR})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libqt6gui6 itself holds the X11 platform plugin; a Wayland desktop runs natively with this.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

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

set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackPostBuild.cmake)
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
