# The code's layout, as .clang-format gives it, over every C++ file of the
# program, the tests and the benchmark, run as a script:
#   cmake -DMODE=check|apply -DCLANG_FORMAT=... -DSOURCE_DIR=... -P format.cmake
# check (a test): fails, naming the files, while one is laid out otherwise.
# apply (`make format`): lays them out.

cmake_minimum_required(VERSION 3.25)

set(files)
foreach(folder app bench copy core platform settings tests ui)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND files ${found})
endforeach()
list(SORT files)

if(MODE STREQUAL "apply")
  execute_process(COMMAND ${CLANG_FORMAT} -i ${files} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "clang-format failed (${status})")
  endif()
elseif(MODE STREQUAL "check")
  execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE complaints)
  if(NOT status EQUAL 0)
    # Each complaint starts "<file>:<line>:<column>: error:".
    string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error:" located "${complaints}")
    set(unformatted)
    foreach(place ${located})
      string(REGEX REPLACE ":[0-9]+:[0-9]+: error:$" "" file "${place}")
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
      list(APPEND unformatted ${shown})
    endforeach()
    list(REMOVE_DUPLICATES unformatted)
    list(JOIN unformatted "\n  " text)
    message(FATAL_ERROR "Not laid out as .clang-format says:\n  ${text}\nTo fix: make format.")
  endif()
  list(LENGTH files n)
  message(STATUS "The ${n} C++ files are laid out as .clang-format says")
else()
  message(FATAL_ERROR "MODE must be check or apply")
endif()
