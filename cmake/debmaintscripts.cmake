# Run by CPack once it has made the Debian package (CPACK_POST_BUILD_SCRIPTS, cmake/debpackage.cmake):
# takes out of the package the postinst and postrm that CPack wrote to call ldconfig.
#
# CPack (3.25) writes them for a shared object in any folder of usr/lib/ or of a folder below it, so
# as to catch usr/lib/x86_64-linux-gnu/. It cannot tell that usr/lib/corbel-design/, where the
# outputs' module lies, is the program's own folder and in no library search path: ldconfig has
# nothing to do there, and lintian warns of the calls (maintscript-calls-ldconfig). The package
# needs no maintainer script. A script that does more than call ldconfig stops the packaging
# rather than be dropped.

find_program(CORBEL_AR NAMES ar REQUIRED)
find_program(CORBEL_TAR NAMES tar REQUIRED)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}: ${error}")
  endif()
endfunction()

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(work ${CPACK_TOPLEVEL_DIRECTORY}/maintscripts)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work}/control)
  run(${CMAKE_COMMAND} -E chdir ${work} ${CORBEL_AR} x ${deb})
  if(NOT EXISTS ${work}/control.tar.gz)
    message(FATAL_ERROR "${deb} has no control.tar.gz: the maintainer scripts cannot be taken out")
  endif()
  run(${CORBEL_TAR} -xzf ${work}/control.tar.gz -C ${work}/control)

  set(taken_out FALSE)
  foreach(script postinst postrm)
    set(file ${work}/control/${script})
    if(NOT EXISTS ${file})
      continue()
    endif()
    file(STRINGS ${file} lines)
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^(#!/bin/sh|set -e|if \\[ \"\\$1\" = \"(configure|remove)\" \\]; then|[ \t]*ldconfig|fi|)$")
        message(FATAL_ERROR "${script} of ${deb} does more than call ldconfig, at: ${line}")
      endif()
    endforeach()
    file(REMOVE ${file})
    set(taken_out TRUE)
  endforeach()
  if(NOT taken_out)
    continue()
  endif()

  run(${CORBEL_TAR} --owner=0 --group=0 --numeric-owner -czf ${work}/control.tar.gz -C ${work}/control .)
  file(REMOVE ${deb})
  # debian-binary first, as dpkg reads a package.
  run(${CMAKE_COMMAND} -E chdir ${work} ${CORBEL_AR} rc ${deb} debian-binary control.tar.gz data.tar.gz)
  file(REMOVE_RECURSE ${work})
endforeach()
