# The English translation: translations/kumoro_en.ts (Japanese source texts,
# English translations) compiled by Qt's lrelease into kumoro_en.qm beside
# the executable, where the program looks for it first.
find_program(KUMORO_LRELEASE NAMES lrelease lrelease-qt6
             HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin REQUIRED)
set(KUMORO_TRANSLATION_SOURCE ${CMAKE_SOURCE_DIR}/translations/kumoro_en.ts)
set(KUMORO_TRANSLATION ${KUMORO_BIN_DIR}/kumoro_en.qm)
add_custom_command(OUTPUT ${KUMORO_TRANSLATION}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KUMORO_BIN_DIR}
  COMMAND ${KUMORO_LRELEASE} -silent ${KUMORO_TRANSLATION_SOURCE} -qm ${KUMORO_TRANSLATION}
  DEPENDS ${KUMORO_TRANSLATION_SOURCE}
  COMMENT "Compiling the English translation"
  VERBATIM)
add_custom_target(kumoro_translations ALL DEPENDS ${KUMORO_TRANSLATION})
add_dependencies(kumoro kumoro_translations)
