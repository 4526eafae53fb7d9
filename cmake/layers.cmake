# A layer's library shows its headers to others only through a folder of its
# own in the build tree, <build>/layers/<layer>/<layer>, a link to the source
# folder. So a file finds exactly the layers its library links: an include of
# a layer that is not linked fails to compile. New files need no CMake edit.
# Relative includes ("../ui/...") get past this; tests/layers checks those.
function(bytesnip_layer target)
  get_filename_component(layer ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(view ${PROJECT_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${layer} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${view})
endfunction()
