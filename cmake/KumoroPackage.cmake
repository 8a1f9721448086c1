# The Debian package (scripts/package runs CPack): kumoro_<version>_amd64.deb
# with the files of KumoroInstall.cmake under /usr.
if(KUMORO_SANITIZE OR KUMORO_BUILD_FUZZ OR NOT TARGET kumoro)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kumoro)
set(CPACK_PACKAGE_VENDOR "The Kumoro developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KUMORO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer of Japanese mountains on a map of Japan")
set(CPACK_PACKAGE_DESCRIPTION
"Kumoro shows a map of Japan composed from nine bitmap sheets, with town
names and a blue triangle for every mountain of the user's database that
passes the current extraction. It scrolls, zooms in two steps with a placed
frame, filters the mountains by famous-mountain list, triangulation class
and elevation, and shows a mountain's name on hover and its whole record on
click. The interface is Japanese.

The package includes sample data: the summits of the Geospatial Information
Authority of Japan's list of major mountains, 500 towns and map sheets of
the whole of Japan.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KUMORO_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries dpkg-shlibdeps finds: the platform plugins Qt loads
# at run time, the Japanese font the windows are drawn in and Qt's own
# Japanese texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
