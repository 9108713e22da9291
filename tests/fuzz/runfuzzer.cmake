# The short run of one fuzz target, as CTest runs it:
#   cmake -DFUZZER=program -DSEEDS=dir -DMAX_LEN=n -DRUNS=n -DWORK=dir [-DDICT=file] -P runfuzzer.cmake
# The run is the same every time: a fixed seed and count, a new-inputs folder (WORK/corpus, never
# the seed corpus under tests/) that starts empty, no rereading of that folder on a timer, and the
# address space not randomised (libFuzzer also mutates towards the values that the code compares
# with, pointers among them). A crash or a violated property leaves its input in WORK/ and fails.
foreach(var FUZZER SEEDS MAX_LEN RUNS WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "runfuzzer.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
set(command ${FUZZER} -seed=1 -runs=${RUNS} -max_len=${MAX_LEN} -reload=0 -print_final_stats=1
            -artifact_prefix=${WORK}/)
if(DICT)
  list(APPEND command -dict=${DICT})
endif()
find_program(SETARCH setarch)
if(SETARCH)
  execute_process(COMMAND ${SETARCH} -R true RESULT_VARIABLE norandom OUTPUT_QUIET ERROR_QUIET)
  if(norandom EQUAL 0)
    list(PREPEND command ${SETARCH} -R)
  endif()
endif()
execute_process(COMMAND ${command} ${WORK}/corpus ${SEEDS} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${status}); the input that did it is in ${WORK}/")
endif()
