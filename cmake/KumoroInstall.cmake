# What `cmake --install` lays out under the prefix, as a desktop program:
#   bin/kumoro
#   share/kumoro/                       sample data, help files, English translation
#   share/applications/<id>.desktop     menu entry
#   share/icons/hicolor/*/apps/<id>.*   icon, drawn by the program's own code
#   share/metainfo/<id>.metainfo.xml    AppStream metadata
#   share/man/man1/kumoro.1.gz          manual page
#   share/doc/kumoro/                   copyright, changelog, data sources
#   share/lintian/overrides/kumoro      why the data files are not UTF-8
# An instrumented build (sanitizers, fuzzing) is never installed.
if(KUMORO_SANITIZE OR KUMORO_BUILD_FUZZ OR NOT TARGET kumoro)
  return()
endif()

set(KUMORO_PACKAGING_SOURCE ${CMAKE_SOURCE_DIR}/packaging)
set(KUMORO_PACKAGING_BINARY ${CMAKE_BINARY_DIR}/packaging)
execute_process(COMMAND date -R -u -d "${KUMORO_RELEASE_DATE}"
                OUTPUT_VARIABLE KUMORO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)

install(TARGETS kumoro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

file(GLOB KUMORO_INSTALLED_DATA
     ${CMAKE_SOURCE_DIR}/data/*.bmp ${CMAKE_SOURCE_DIR}/data/*.csv ${CMAKE_SOURCE_DIR}/data/*.HLP)
install(FILES ${KUMORO_INSTALLED_DATA} ${KUMORO_TRANSLATION} DESTINATION ${KUMORO_INSTALL_DATADIR})

configure_file(${KUMORO_PACKAGING_SOURCE}/kumoro.desktop.in
               ${KUMORO_PACKAGING_BINARY}/${KUMORO_APP_ID}.desktop @ONLY)
configure_file(${KUMORO_PACKAGING_SOURCE}/kumoro.metainfo.xml.in
               ${KUMORO_PACKAGING_BINARY}/${KUMORO_APP_ID}.metainfo.xml @ONLY)
configure_file(${KUMORO_PACKAGING_SOURCE}/kumoro.1.in ${KUMORO_PACKAGING_BINARY}/kumoro.1 @ONLY)
configure_file(${KUMORO_PACKAGING_SOURCE}/changelog.in ${KUMORO_PACKAGING_BINARY}/changelog @ONLY)
install(FILES ${KUMORO_PACKAGING_BINARY}/${KUMORO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KUMORO_PACKAGING_BINARY}/${KUMORO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon theme's PNGs come from the same drawing as the window's icon.
add_executable(kumoro_export_icons ${KUMORO_PACKAGING_SOURCE}/export_icons.cpp)
target_link_libraries(kumoro_export_icons PRIVATE kumoro_app)
set_target_properties(kumoro_export_icons PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KUMORO_PACKAGING_BINARY})
set(KUMORO_ICON_DIR ${KUMORO_PACKAGING_BINARY}/hicolor)
set(KUMORO_ICON_STAMP ${KUMORO_PACKAGING_BINARY}/icons.stamp)
add_custom_command(OUTPUT ${KUMORO_ICON_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KUMORO_ICON_DIR}
  COMMAND kumoro_export_icons ${KUMORO_ICON_DIR} ${KUMORO_APP_ID}
  COMMAND ${CMAKE_COMMAND} -E touch ${KUMORO_ICON_STAMP}
  DEPENDS kumoro_export_icons
  COMMENT "Drawing the icon theme's PNGs")

# Debian wants manual pages and changelogs compressed, without a time stamp.
set(KUMORO_COMPRESSED ${KUMORO_PACKAGING_BINARY}/kumoro.1.gz ${KUMORO_PACKAGING_BINARY}/changelog.gz)
foreach(gz ${KUMORO_COMPRESSED})
  string(REGEX REPLACE "\\.gz$" "" plain ${gz})
  add_custom_command(OUTPUT ${gz}
    COMMAND gzip -9 -n -c ${plain} > ${gz}
    DEPENDS ${plain} VERBATIM)
endforeach()
add_custom_target(kumoro_install_files ALL DEPENDS ${KUMORO_ICON_STAMP} ${KUMORO_COMPRESSED})

install(DIRECTORY ${KUMORO_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${KUMORO_PACKAGING_SOURCE}/kumoro.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${KUMORO_APP_ID}.svg)
install(FILES ${KUMORO_PACKAGING_BINARY}/kumoro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${KUMORO_PACKAGING_BINARY}/changelog.gz ${KUMORO_PACKAGING_SOURCE}/copyright
              ${CMAKE_SOURCE_DIR}/data/ATTRIBUTION.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kumoro)
install(FILES ${KUMORO_PACKAGING_SOURCE}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kumoro)
