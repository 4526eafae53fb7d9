# A layer's library shows its headers to others only through a folder of its
# own in the build tree, <build>/layers/<layer>/<layer>, a link to the source
# folder. So a file finds exactly the layers its library links: an include of
# a layer that is not linked fails to compile. New files need no CMake edit.
# Relative includes ("../ui/...") get past this; tests/layers checks those.
#
# What each layer may link is the rule in layers.txt, which tests/layers reads
# too: a library that links a layer its line does not name stops the configure.
set(bytesnip_layer_rule ${CMAKE_CURRENT_LIST_DIR}/layers.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${bytesnip_layer_rule})
file(STRINGS ${bytesnip_layer_rule} bytesnip_layer_lines REGEX "^[A-Za-z0-9_]+[ \t]+includes[ \t]")
foreach(line IN LISTS bytesnip_layer_lines)
  string(REGEX MATCH "^([A-Za-z0-9_]+)[ \t]+includes[ \t]+(.*)$" matched "${line}")
  separate_arguments(allowed UNIX_COMMAND "${CMAKE_MATCH_2}")
  set(bytesnip_layer_${CMAKE_MATCH_1} ${allowed})
endforeach()

function(bytesnip_layer target)
  get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(NOT DEFINED bytesnip_layer_${layer})
    message(FATAL_ERROR "${layer}/ has no line in ${bytesnip_layer_rule}")
  endif()
  set(view ${PROJECT_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${layer} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${view})
  target_compile_definitions(${target} PRIVATE ${BYTESNIP_QT_DEFINITIONS})
  # Checked once every folder has named its links.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL bytesnip_check_layer_links [[${target}]] [[${layer}]])")
endfunction()

function(bytesnip_check_layer_links target layer)
  set(allowed ${bytesnip_layer_${layer}})
  if(allowed STREQUAL "anything")
    return()
  endif()
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
  foreach(link IN LISTS links interface_links)
    if(NOT link MATCHES "^(\\$<LINK_ONLY:)?bytesnip_([A-Za-z0-9_]+)>?$")
      continue()
    endif()
    set(other ${CMAKE_MATCH_2})
    if(DEFINED bytesnip_layer_${other} AND NOT other IN_LIST allowed)
      list(JOIN allowed " " shown)
      message(FATAL_ERROR "${target} links bytesnip_${other}, but ${layer} includes only ${shown} (${bytesnip_layer_rule})")
    endif()
  endforeach()
endfunction()
