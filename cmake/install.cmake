# The install layout (cmake --install build --prefix P, and the Debian package):
#   P/bin/                      corbel-design, corbel-batch (the build's own tools stay behind)
#   P/lib/corbel-design/        libcorbel-outputs.so, the print and calc. sheet module that
#                               corbel-design loads at their first press
#                               (output/modules/outputsmodule.h), and libcorbel-package.so, the
#                               calculation package that corbel-batch loads for --report
#                               (output/report/package.h); both are found and loaded by
#                               output/modules/moduleloader.h
#   P/share/corbel-design/      the settings file, the calculation-sheet template, the about banner
#   P/share/doc/corbel-design/  the README with its pictures and its pages of the window and corbel-batch
# and, from resources/, the desktop entry, the icons and the manual pages; from packaging/, the
# copyright file and the changelog (in share/doc/corbel-design/) and the lintian overrides. The
# program finds its data folder relative to its own location, so that the tree works under any
# prefix, or moved whole.

set(CORBEL_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/corbel-design)
set(CORBEL_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/corbel-design)

install(TARGETS corbel-design corbel-batch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A folder of the program's own under lib/, as in the build (build/lib/corbel-design).
set(CORBEL_INSTALL_MODULEDIR lib/corbel-design)
install(TARGETS corbel-outputs corbel-package LIBRARY DESTINATION ${CORBEL_INSTALL_MODULEDIR})
install(FILES
    ${CMAKE_BINARY_DIR}/bin/corbel-design.conf
    ${CMAKE_BINARY_DIR}/bin/short_cantilever
    ${CMAKE_BINARY_DIR}/bin/about-banner.bmp
  DESTINATION ${CORBEL_INSTALL_DATADIR})
install(FILES README.md DESTINATION ${CORBEL_INSTALL_DOCDIR})
install(FILES docs/main-window.png docs/design-report.png docs/code-checks.png docs/package-summary.png
    docs/drawing-dxf.png docs/window.md docs/batch.md
  DESTINATION ${CORBEL_INSTALL_DOCDIR}/docs)

# Where the program looks for its data when it is not beside it: the data folder as seen from the
# program's folder, as the rules above lay them out.
file(RELATIVE_PATH corbel_data_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/corbel-design)
target_compile_definitions(corbel-design PRIVATE CORBEL_DATA_FROM_PROGRAM="${corbel_data_from_program}")
# And the modules' folder.
file(RELATIVE_PATH corbel_modules_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${CORBEL_INSTALL_MODULEDIR})
target_compile_definitions(corbel_module_loader PRIVATE CORBEL_MODULES_FROM_PROGRAM="${corbel_modules_from_program}")

# No $ORIGIN search path in the installed programs (qt_standard_project_setup() gives one for
# libraries installed beside them, which there are none of). The office's program folder, where
# the UNO runtime finds its own libraries, stays in corbel-batch and the module: cmake/unosdk.cmake
# links it in, and packaging/lintian-overrides says why.
set_target_properties(corbel-design corbel-batch corbel-outputs corbel-package PROPERTIES INSTALL_RPATH "")
