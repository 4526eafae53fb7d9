# Runs at install time: writes the menu entry naming the installed program by
# its full path, which is known only now (`cmake --install --prefix` and
# DESTDIR may both differ from the configured prefix).
# Set beforehand: BYTESNIP_DESKTOP_TEMPLATE, BYTESNIP_BINDIR, BYTESNIP_APPLICATIONS_DIR.

if(IS_ABSOLUTE "${BYTESNIP_BINDIR}")
  set(program "${BYTESNIP_BINDIR}/bytesnip")
else()
  set(program "${CMAKE_INSTALL_PREFIX}/${BYTESNIP_BINDIR}/bytesnip")
endif()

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

if(IS_ABSOLUTE "${BYTESNIP_APPLICATIONS_DIR}")
  set(destination "$ENV{DESTDIR}${BYTESNIP_APPLICATIONS_DIR}/bytesnip.desktop")
else()
  set(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${BYTESNIP_APPLICATIONS_DIR}/bytesnip.desktop")
endif()
message(STATUS "Installing: ${destination}")
file(WRITE "${destination}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}")
