# The layers of the program, held by the build.
#
#   design/  the engine: plain C++, no Qt, nothing of ours above it
#   settings/  the settings file, over Qt alone
#   output/  the print and calc. sheet commands and the thin layers over the platform
#   ui/      the two windows
#   app/     start-up of each program
#
# A library exports only the headers its users may include (corbel_public_headers), and the
# layer check (checklayers.cmake) fails the build when a file includes what its layer may not see.

# corbel_public_headers(TARGET PREFIX folder HEADERS a.h b.h ...)
# Links each named header of the current folder (or a folder below it) into an include folder of TARGET's own, under
# PREFIX ("design/record.h"), and makes that folder TARGET's public include directory: what
# is not listed cannot be included by any other target. A target whose sources lie in several
# folders is called from each of them: the links of one configure add up, those of an earlier one
# are removed at the first call.
function(corbel_public_headers target)
  cmake_parse_arguments(arg "" "PREFIX" "HEADERS" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_property(linked GLOBAL PROPERTY corbel_public_headers_${target})
  if(NOT linked)
    file(REMOVE_RECURSE ${root})
    set_property(GLOBAL PROPERTY corbel_public_headers_${target} TRUE)
    target_include_directories(${target} PUBLIC ${root})
  endif()
  file(MAKE_DIRECTORY ${root}/${arg_PREFIX})
  foreach(header IN LISTS arg_HEADERS)
    get_filename_component(folder ${root}/${arg_PREFIX}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${arg_PREFIX}/${header} SYMBOLIC)
  endforeach()
endfunction()

# Runs the layer check over the sources at every build, before anything is compiled.
add_custom_target(layer_check ALL
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/checklayers.cmake
  COMMENT "Checking what each layer includes"
  VERBATIM)
