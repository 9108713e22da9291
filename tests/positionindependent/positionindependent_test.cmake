# cmake -DCHECK=<positionindependent.cmake> -DWORK=<scratch folder> -DGENERATOR=<generator> -P positionindependent_test.cmake
# The check that a shared object links only position-independent static libraries, on a small
# project of its own: every way a static library's code reaches a shared object must be named,
# none that does not, and the same project with every library position-independent must pass.

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/source/code.cpp "int code() { return 1; }\n")
file(WRITE ${WORK}/source/CMakeLists.txt "cmake_minimum_required(VERSION 3.21)
project(PositionIndependent LANGUAGES CXX)
include(${CHECK})
# Linked by the module directly, position-independent itself, and linking another privately.
add_library(direct STATIC code.cpp)
set_target_properties(direct PROPERTIES POSITION_INDEPENDENT_CODE ON)
add_library(privately STATIC code.cpp)
target_link_libraries(direct PRIVATE privately)
# Through an interface library, and by an alias.
add_library(carried STATIC code.cpp)
add_library(carrier INTERFACE)
target_link_libraries(carrier INTERFACE carried)
add_library(aliased STATIC code.cpp)
add_library(Own::aliased ALIAS aliased)
# A shared library keeps the code it links in its own file: named for it, not for the module.
add_library(ownfile STATIC code.cpp)
add_library(shared SHARED code.cpp)
target_link_libraries(shared PRIVATE ownfile)
add_library(plugin MODULE code.cpp)
target_link_libraries(plugin PRIVATE direct carrier Own::aliased shared)
# A program may link code that is not position-independent.
add_library(programs STATIC code.cpp)
add_executable(program code.cpp)
target_link_libraries(program PRIVATE programs)
add_subdirectory(below)
corbel_check_position_independent()
")
# A module of a folder below, linking a library defined before it is.
file(WRITE ${WORK}/source/below/CMakeLists.txt "add_library(lower MODULE ../code.cpp)
target_link_libraries(lower PRIVATE later)
add_library(later STATIC ../code.cpp)
")

function(configure expect_failure)
  execute_process(COMMAND ${CMAKE_COMMAND} -G ${GENERATOR} -S ${WORK}/source -B ${WORK}/build ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE said)
  if(expect_failure AND status EQUAL 0)
    message(FATAL_ERROR "the check passed a shared object that links code that is not position-independent")
  elseif(NOT expect_failure AND NOT status EQUAL 0)
    message(FATAL_ERROR "the check refused a project whose code is all position-independent:\n${said}")
  endif()
  set(said "${said}" PARENT_SCOPE)
endfunction()

configure(TRUE)
foreach(expected
    "plugin links privately, which does not set POSITION_INDEPENDENT_CODE"
    "plugin links carried, which does not set POSITION_INDEPENDENT_CODE"
    "plugin links aliased, which does not set POSITION_INDEPENDENT_CODE"
    "shared links ownfile, which does not set POSITION_INDEPENDENT_CODE"
    "lower links later, which does not set POSITION_INDEPENDENT_CODE")
  string(FIND "${said}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not say \"${expected}\"; it said:\n${said}")
  endif()
endforeach()
foreach(unexpected "links direct" "plugin links ownfile" "links programs")
  string(FIND "${said}" "${unexpected}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check said \"${unexpected}\", which is no fault; it said:\n${said}")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK}/build)
configure(FALSE -DCMAKE_POSITION_INDEPENDENT_CODE=ON)
file(REMOVE_RECURSE ${WORK})
