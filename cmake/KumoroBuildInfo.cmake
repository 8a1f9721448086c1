# What the program, its installed files and its package share: the version
# (from project()), the application id and where the installed data lies
# relative to the executable. The program reads them from the generated
# header kumoro/build_info.h (target kumoro_build_info).
include(GNUInstallDirs)

# The reverse-DNS id names the desktop entry, the icon and the AppStream file.
set(KUMORO_APP_ID "io.github.kumoro.Kumoro")
set(KUMORO_HOMEPAGE "https://github.com/kumoro/kumoro")
set(KUMORO_MAINTAINER "The Kumoro developers <kumoro@users.noreply.github.com>")
set(KUMORO_RELEASE_DATE "2026-12-16")

# Shown as "2.0" for 2.0.0; a patch release shows all three numbers.
set(KUMORO_DISPLAY_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
if(PROJECT_VERSION_PATCH)
  string(APPEND KUMORO_DISPLAY_VERSION ".${PROJECT_VERSION_PATCH}")
endif()

set(KUMORO_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/kumoro")
file(RELATIVE_PATH KUMORO_DATA_DIR_FROM_BIN
     "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/kumoro")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_info.h.in
               ${CMAKE_BINARY_DIR}/generated/kumoro/build_info.h @ONLY)
add_library(kumoro_build_info INTERFACE)
target_include_directories(kumoro_build_info INTERFACE ${CMAKE_BINARY_DIR}/generated)
