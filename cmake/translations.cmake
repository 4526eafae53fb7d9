# The program's own catalogs: i18n/bytesnip_<code>.ts for each code in
# i18n/languages, compiled by lrelease at build time and embedded under
# :/i18n, so that the program file carries them. Qt's small l10n tools
# (qt6-l10n-tools) are all this takes; Qt's CMake LinguistTools package would
# need the much larger qt6-tools-dev.
#
#   bytesnip_embed_translations(TARGET)  the compiled catalogs, in TARGET's resources
#   target `translations`                the catalogs brought up to date with the code
#   BYTESNIP_CATALOGS_CHECK              a command that fails while they are not (a test)

set(BYTESNIP_I18N_DIR ${PROJECT_SOURCE_DIR}/i18n)
file(STRINGS ${BYTESNIP_I18N_DIR}/languages BYTESNIP_LANGUAGES REGEX "^[A-Za-z_]+$")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BYTESNIP_I18N_DIR}/languages)

# Qt 6's own tools: a lupdate found first on the PATH may be Qt 5's.
set(qt_tools "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
find_program(BYTESNIP_LRELEASE lrelease PATHS ${qt_tools} NO_DEFAULT_PATH)
find_program(BYTESNIP_LUPDATE lupdate PATHS ${qt_tools} NO_DEFAULT_PATH)
if(NOT BYTESNIP_LRELEASE OR NOT BYTESNIP_LUPDATE)
  message(FATAL_ERROR "Qt 6's lrelease and lupdate are not in ${qt_tools}: install qt6-l10n-tools "
                      "(make run and make test do)")
endif()

set(catalogs_script
  ${CMAKE_COMMAND} -DLUPDATE=${BYTESNIP_LUPDATE} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
  -DWORK_DIR=${PROJECT_BINARY_DIR}/i18n-check)
add_custom_target(translations
  COMMAND ${catalogs_script} -DMODE=update -P ${PROJECT_SOURCE_DIR}/cmake/catalogs.cmake
  COMMENT "Updating the catalogs in i18n/ from the code"
  VERBATIM)
set(BYTESNIP_CATALOGS_CHECK ${catalogs_script} -DMODE=check -P ${PROJECT_SOURCE_DIR}/cmake/catalogs.cmake)

function(bytesnip_embed_translations target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  file(MAKE_DIRECTORY ${out})
  set(qms)
  foreach(code ${BYTESNIP_LANGUAGES})
    set(ts ${BYTESNIP_I18N_DIR}/bytesnip_${code}.ts)
    set(qm ${out}/bytesnip_${code}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${BYTESNIP_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      VERBATIM)
    list(APPEND qms ${qm})
  endforeach()
  set_source_files_properties(${qms} PROPERTIES GENERATED TRUE)
  # Uncompressed, so that a catalog is read in place rather than unpacked at start.
  qt_add_resources(${target} bytesnip_translations PREFIX /i18n BASE ${out} FILES ${qms} OPTIONS --no-compress)
endfunction()
