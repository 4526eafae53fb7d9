# Runs at install time: writes the menu entry naming the installed program by
# its full path, which is known only now (`cmake --install --prefix` and
# DESTDIR may both differ from the configured prefix).
# Set beforehand: BYTESNIP_DESKTOP_TEMPLATE, BYTESNIP_BINDIR, BYTESNIP_APPLICATIONS_DIR.

# A folder as given when absolute, otherwise below the install prefix.
function(installed_folder out folder)
  if(IS_ABSOLUTE "${folder}")
    set(${out} "${folder}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${folder}" PARENT_SCOPE)
  endif()
endfunction()

installed_folder(bindir "${BYTESNIP_BINDIR}")
set(program "${bindir}/bytesnip")

# The entry format's Exec quoting: the path quoted whole with \ " ` $ escaped
# inside, % doubled; then the value's own escaping doubles every backslash.
set(exec "${program}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "$" "\\$" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
set(BYTESNIP_EXEC "\"${exec}\"")

file(READ "${BYTESNIP_DESKTOP_TEMPLATE}" entry)
string(CONFIGURE "${entry}" entry @ONLY)

installed_folder(applications "${BYTESNIP_APPLICATIONS_DIR}")
set(destination "$ENV{DESTDIR}${applications}/bytesnip.desktop")
message(STATUS "Installing: ${destination}")
file(WRITE "${destination}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}")
