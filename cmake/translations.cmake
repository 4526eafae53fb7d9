# The program's own catalogs: i18n/bytesnip_<code>.ts for each code in
# i18n/languages, compiled by lrelease at build time and embedded under
# :/i18n, so that the program file carries them. Qt's small l10n tools
# (qt6-l10n-tools) are all this takes; Qt's CMake LinguistTools package would
# need the much larger qt6-tools-dev.
#
#   bytesnip_embed_translations(TARGET)  the compiled catalogs, in TARGET's resources
#   target `translations`                the catalogs brought up to date with the code
#   BYTESNIP_CATALOGS_CHECK              a command that fails while they are not (a test)
#   bytesnip_pseudo_catalog(TARGET)      a test's pseudo-language, every text longer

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

# The pseudo-language of the tests: every text of the catalogs 40 % longer,
# with accented letters (tests/i18n/pseudo_catalog.py), compiled for the tests
# and never shipped. bytesnip_pseudo_catalog(TARGET) has it made before TARGET
# is built and tells TARGET where it is (PSEUDO_CATALOG).
find_package(Python3 COMPONENTS Interpreter)
function(bytesnip_pseudo_catalog target)
  set(qm ${PROJECT_BINARY_DIR}/i18n-pseudo/bytesnip_pseudo.qm)
  if(NOT TARGET bytesnip_pseudo_catalog)
    list(GET BYTESNIP_LANGUAGES 0 first)
    set(source ${BYTESNIP_I18N_DIR}/bytesnip_${first}.ts)
    set(script ${PROJECT_SOURCE_DIR}/tests/i18n/pseudo_catalog.py)
    set(ts ${PROJECT_BINARY_DIR}/i18n-pseudo/bytesnip_pseudo.ts)
    if(Python3_Interpreter_FOUND)
      set(make_ts ${Python3_EXECUTABLE} ${script} ${source} ${ts})
    else()
      # Only the tests need Python; building them without it fails here and says why.
      set(make_ts ${CMAKE_COMMAND} -E echo "python3 is needed for the tests' pseudo-language" COMMAND false)
    endif()
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/i18n-pseudo
      COMMAND ${make_ts}
      COMMAND ${BYTESNIP_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${source} ${script}
      COMMENT "Making the tests' pseudo-language"
      VERBATIM)
    add_custom_target(bytesnip_pseudo_catalog DEPENDS ${qm})
  endif()
  add_dependencies(${target} bytesnip_pseudo_catalog)
  target_compile_definitions(${target} PRIVATE PSEUDO_CATALOG="${qm}")
endfunction()
