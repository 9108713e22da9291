# LibreOffice's UNO SDK (Debian's libreoffice-dev): the URE libraries as one imported target, and
# C++ headers generated at build time, by the SDK's cppumaker, for just the UNO types a target uses.

find_program(UNO_CPPUMAKER cppumaker HINTS /usr/lib/libreoffice/sdk/bin NO_DEFAULT_PATH)
find_program(UNO_CPPUMAKER cppumaker)
find_file(UNO_TYPES_RDB types.rdb HINTS /usr/lib/libreoffice/program NO_DEFAULT_PATH)
find_file(UNO_OFFAPI_RDB offapi.rdb HINTS /usr/lib/libreoffice/program/types NO_DEFAULT_PATH)
find_path(UNO_INCLUDE_DIR sal/config.h HINTS /usr/include/libreoffice /usr/lib/libreoffice/sdk/include)
find_library(UNO_SAL_LIBRARY uno_sal HINTS /usr/lib/libreoffice/sdk/lib)
find_library(UNO_CPPU_LIBRARY uno_cppu HINTS /usr/lib/libreoffice/sdk/lib)
find_library(UNO_CPPUHELPER_LIBRARY uno_cppuhelpergcc3 HINTS /usr/lib/libreoffice/sdk/lib)

foreach(var UNO_CPPUMAKER UNO_TYPES_RDB UNO_OFFAPI_RDB UNO_INCLUDE_DIR UNO_SAL_LIBRARY UNO_CPPU_LIBRARY
            UNO_CPPUHELPER_LIBRARY)
  if(NOT ${var})
    message(FATAL_ERROR "LibreOffice's UNO SDK is incomplete (${var} not found): install libreoffice-dev")
  endif()
endforeach()

add_library(uno_runtime INTERFACE)
add_library(LibreOffice::uno ALIAS uno_runtime)
target_include_directories(uno_runtime SYSTEM INTERFACE ${UNO_INCLUDE_DIR})
# The SDK's own settings for gcc on Linux.
target_compile_definitions(uno_runtime INTERFACE UNX GCC LINUX CPPU_ENV=gcc3)
target_link_libraries(uno_runtime INTERFACE ${UNO_CPPUHELPER_LIBRARY} ${UNO_CPPU_LIBRARY} ${UNO_SAL_LIBRARY})
# The URE libraries need private libraries of the office's program folder.
get_filename_component(UNO_PROGRAM_DIR ${UNO_TYPES_RDB} DIRECTORY)
# Programs load them from there too (a RUNPATH), where their own $ORIGIN finds those: loaded through
# Debian's links to them in the multiarch library folder, they would not (packaging/lintian-overrides
# tells lintian so). Only what links UNO gets it.
target_link_options(uno_runtime INTERFACE "LINKER:-rpath-link,${UNO_PROGRAM_DIR}" "LINKER:-rpath,${UNO_PROGRAM_DIR}")

# uno_cpp_headers(TARGET type...): generates the headers of the named UNO types (and the types they
# depend on) under the build tree and puts them on TARGET's private include path.
function(uno_cpp_headers target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}-uno)
  set(stamp ${out}/generated.stamp)
  set(type_options)
  foreach(type IN LISTS ARGN)
    list(APPEND type_options -T${type})
  endforeach()
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${out}/com
    COMMAND ${UNO_CPPUMAKER} -O${out} ${type_options} ${UNO_TYPES_RDB} ${UNO_OFFAPI_RDB}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${UNO_TYPES_RDB} ${UNO_OFFAPI_RDB} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Generating the C++ headers of ${target}'s UNO types"
    VERBATIM)
  add_custom_target(${target}_uno_headers DEPENDS ${stamp})
  add_dependencies(${target} ${target}_uno_headers)
  target_include_directories(${target} SYSTEM PRIVATE ${out})
endfunction()
