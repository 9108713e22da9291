# The sanitizer build: every target of the project, the window's included, built with
# AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first report. It lives in a
# build folder of its own (scripts/sanitize.sh makes build-asan/).
option(CORBEL_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# The fuzz targets need clang's libFuzzer; the libraries they link then carry its coverage
# instrumentation, so that the fuzzers see inside the engine and the CSV code.
option(CORBEL_BUILD_FUZZERS "Build the libFuzzer targets of tests/fuzz (clang, with CORBEL_SANITIZE)" OFF)

# What runs a program the build made: itself, or in the sanitizer build cmake/runbuilt.sh with the
# libraries' suppressions, so that a plain build passes with either compiler.
set(corbel_run_built)
if(CORBEL_SANITIZE)
  set(corbel_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(${corbel_sanitizers} -fno-omit-frame-pointer)
  add_link_options(${corbel_sanitizers})
  set(corbel_run_built sh ${PROJECT_SOURCE_DIR}/cmake/runbuilt.sh ${PROJECT_SOURCE_DIR}/tests/sanitizer)
endif()

if(CORBEL_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CORBEL_BUILD_FUZZERS needs clang (libFuzzer); configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  if(NOT CORBEL_SANITIZE)
    message(FATAL_ERROR "CORBEL_BUILD_FUZZERS needs CORBEL_SANITIZE: a fuzz run must stop at undefined behaviour")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
