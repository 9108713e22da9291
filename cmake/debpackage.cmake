# The Debian package, by CPack from the install rules: scripts/package.sh writes
# build/corbel-design_VERSION_ARCH.deb.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corbel-design)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The project's own address, no person's: a placeholder (.invalid is never delivered) until the
# project has a real one.
set(CPACK_PACKAGE_CONTACT "Corbel Design maintainers <maintainers@corbel-design.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reinforced-concrete corbel design to the Egyptian code ECP 203-2007")
set(CPACK_PACKAGE_DESCRIPTION "\
Corbel Design designs a reinforced-concrete corbel (a short cantilever off a
column) to the Egyptian code ECP 203-2007: the main steel, the horizontal
stirrups and the vertical stirrup spacing, from the loads, dimensions,
strengths and bars typed into its window. It prints the window and fills a
calculation sheet in LibreOffice Calc; a design is kept in a file and
reported as a one-page PDF with its drawing. corbel-batch designs a whole
CSV or spreadsheet schedule of corbels at once, row by row, exactly as the
window would.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries the programs link, read off the binaries by dpkg-shlibdeps: Qt 6 widgets and print
# support, libcups, and the UNO runtime of LibreOffice, which corbel-batch and the outputs' module
# link (the window itself needs only Qt).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window was laid out in Liberation Sans and Serif; without them it is drawn in another font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# The office itself only for the calc. sheet.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libreoffice-calc)
# No maintainer scripts: the module lies in a folder of the program's own, where ldconfig has
# nothing to do, but CPack calls it all the same.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debmaintscripts.cmake)
include(CPack)
