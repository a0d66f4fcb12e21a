# Plays SCRIPT twice with one SEED and compares the fingerprints its `hash`
# lines print: the same script and seed must end in the same state.
#   cmake -DPLAY=escape-play -DSCRIPT=s.txt -DSEED=N -P Determinism.cmake
foreach(run 1 2)
  execute_process(COMMAND ${PLAY} --seed ${SEED} ${SCRIPT} OUTPUT_VARIABLE out${run} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} of ${SCRIPT} failed (${status}):\n${out${run}}")
  endif()
  string(REGEX MATCHALL "records [0-9a-f]+ settings [0-9a-f]+ tree [0-9a-f]+" hashes${run} "${out${run}}")
endforeach()
if(NOT hashes1)
  message(FATAL_ERROR "${SCRIPT} printed no fingerprint (a hash line)")
endif()
if(NOT "${hashes1}" STREQUAL "${hashes2}")
  message(FATAL_ERROR "two runs of ${SCRIPT} with seed ${SEED} differ:\n  ${hashes1}\n  ${hashes2}")
endif()
list(LENGTH hashes1 count)
message(STATUS "${count} fingerprints agree: ${hashes1}")
