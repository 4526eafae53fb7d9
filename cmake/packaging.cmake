# The Debian package, `make deb`: CPack's DEB generator over the install rules,
# plus the files a Debian user expects beside the program: the AppStream
# metainfo, the manual page and the copyright file and changelog.
include(GNUInstallDirs)

set(packaging_src ${CMAKE_SOURCE_DIR}/packaging)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
configure_file(${packaging_src}/changelog.in ${packaging_out}/changelog @ONLY)

# Debian keeps manual pages and changelogs compressed; -n leaves out the name
# and time, so the same sources give the same package.
find_program(BYTESNIP_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${packaging_out}/bytesnip.1.gz
  COMMAND ${BYTESNIP_GZIP} -9 -n -c ${packaging_src}/bytesnip.1 > ${packaging_out}/bytesnip.1.gz
  DEPENDS ${packaging_src}/bytesnip.1)
add_custom_command(OUTPUT ${packaging_out}/changelog.gz
  COMMAND ${BYTESNIP_GZIP} -9 -n -c ${packaging_out}/changelog > ${packaging_out}/changelog.gz
  DEPENDS ${packaging_out}/changelog)
add_custom_target(bytesnip_packaging_files ALL
  DEPENDS ${packaging_out}/bytesnip.1.gz ${packaging_out}/changelog.gz)

install(FILES ${packaging_src}/test.bytesnip.Bytesnip.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging_out}/bytesnip.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_src}/copyright ${packaging_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bytesnip)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Bytesnip authors")
set(CPACK_PACKAGE_CONTACT "The Bytesnip authors <support@bytesnip.test>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "copy one piece of a file into a new file")
set(CPACK_PACKAGE_DESCRIPTION "Bytesnip is a small desktop program that copies one range of bytes out of an
existing file into a new file: name a source and a destination, enter the
first byte to copy and the byte to stop before, and press OK. Leaving the
source field fills in the file's size, so by default a copy runs to the end
of the file. The last names used are remembered from one run to the next.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
# The package installs into /usr, whatever prefix `make install` uses.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://bytesnip.test")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries: the font the windows are laid out for, and the
# platform plugin for Wayland desktops.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-wayland")
# Qt's own catalogs: the file dialog and the message boxes' buttons in the
# user's language. Without them the program's own texts are still translated.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian's hardening: the whole table of program addresses read-only once
# the program has started.
target_link_options(bytesnip PRIVATE LINKER:-z,relro LINKER:-z,now)

include(CPack)
