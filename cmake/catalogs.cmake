# The catalogs against the code, run as a script:
#   cmake -DMODE=update|check -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -P catalogs.cmake
# update (`make translations`): lupdate brings every catalog in i18n/ up to
#   date with the texts of the code (new ones to translate, gone ones dropped)
#   and makes a catalog for a language newly listed in i18n/languages.
# check (a test): fails while a catalog differs from what update would make
#   of it, or holds a translation still marked unfinished.

cmake_minimum_required(VERSION 3.25)

# Where the program's texts are: the code of every layer and the windows' layouts.
set(folders app copy core platform settings ui)
# No source locations: a catalog changes when a text does, not when a line moves.
# The layers without Qt mark their texts with macros of their own (core/text.h).
set(options -silent -locations none -no-obsolete -source-language en -extensions cpp,h,ui -I ${SOURCE_DIR}
  -tr-function-alias QT_TRANSLATE_NOOP+=BYTESNIP_TEXT,QT_TRANSLATE_N_NOOP+=BYTESNIP_COUNT_TEXT)
set(update_hint "run `make translations` to update the catalogs, then translate what it marks unfinished")

file(STRINGS ${SOURCE_DIR}/i18n/languages codes REGEX "^[A-Za-z_]+$")
set(catalogs)
foreach(code ${codes})
  list(APPEND catalogs bytesnip_${code}.ts)
endforeach()

# lupdate FOLDER: updates the catalogs in FOLDER.
function(lupdate folder)
  set(ts)
  foreach(catalog ${catalogs})
    list(APPEND ts ${folder}/${catalog})
  endforeach()
  execute_process(COMMAND ${LUPDATE} ${options} ${folders} -ts ${ts}
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
  endif()
endfunction()

# unfinished CATALOG OUT: how many translations CATALOG holds that are unfinished, obsolete or vanished.
function(unfinished catalog out)
  file(STRINGS ${catalog} marked REGEX "type=\"(unfinished|obsolete|vanished)\"")
  list(LENGTH marked count)
  set(${out} ${count} PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "update")
  lupdate(${SOURCE_DIR}/i18n)
  foreach(catalog ${catalogs})
    unfinished(${SOURCE_DIR}/i18n/${catalog} count)
    if(count GREATER 0)
      message(STATUS "i18n/${catalog}: ${count} to translate")
    endif()
  endforeach()
elseif(MODE STREQUAL "check")
  set(problems)
  file(GLOB present RELATIVE ${SOURCE_DIR}/i18n ${SOURCE_DIR}/i18n/*.ts)
  foreach(catalog ${present})
    if(NOT catalog IN_LIST catalogs)
      list(APPEND problems "i18n/${catalog} is for a language that i18n/languages does not list")
    endif()
  endforeach()
  file(REMOVE_RECURSE ${WORK_DIR})
  file(MAKE_DIRECTORY ${WORK_DIR})
  foreach(catalog ${catalogs})
    if(EXISTS ${SOURCE_DIR}/i18n/${catalog})
      file(COPY ${SOURCE_DIR}/i18n/${catalog} DESTINATION ${WORK_DIR})
    endif()
  endforeach()
  lupdate(${WORK_DIR})
  foreach(catalog ${catalogs})
    if(NOT EXISTS ${SOURCE_DIR}/i18n/${catalog})
      list(APPEND problems "i18n/${catalog} is missing")
      continue()
    endif()
    file(READ ${SOURCE_DIR}/i18n/${catalog} committed)
    file(READ ${WORK_DIR}/${catalog} current)
    if(NOT committed STREQUAL current)
      list(APPEND problems "i18n/${catalog} is out of date with the code (texts added, changed or gone)")
    endif()
    unfinished(${SOURCE_DIR}/i18n/${catalog} count)
    if(count GREATER 0)
      list(APPEND problems "i18n/${catalog} holds ${count} unfinished or obsolete translations")
    endif()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The catalogs are not current:\n  ${text}\nTo fix: ${update_hint}.")
  endif()
  list(LENGTH catalogs n)
  message(STATUS "The ${n} catalogs are current and complete")
else()
  message(FATAL_ERROR "MODE must be update or check")
endif()
