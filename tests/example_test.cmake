# SPDX-License-Identifier: MIT
# Runs the example: the demonstration, a query, and malformed arguments.
# usage: cmake -DEXAMPLE=path [-DEMULATOR="qemu-aarch64 -L /usr/aarch64-linux-gnu"] -P example_test.cmake
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")

function(run expected_status expected_out expected_err)
  execute_process(COMMAND ${emulator} ${EXAMPLE} ${ARGN} RESULT_VARIABLE status
    OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE "\r\n" "\n" out "${out}")  # a Windows program's text mode
  string(REPLACE "\r\n" "\n" err "${err}")
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "'${ARGN}': exit status ${status}, expected ${expected_status}\n${out}${err}")
  endif()
  if(NOT out MATCHES "${expected_out}")
    message(FATAL_ERROR "'${ARGN}': output does not match '${expected_out}':\n${out}")
  endif()
  if(NOT err MATCHES "${expected_err}")
    message(FATAL_ERROR "'${ARGN}': stderr does not match '${expected_err}':\n${err}")
  endif()
endfunction()

run(0 "0.25 +1.5170552329 +3.3302184446.*0.75 +3.3302184446 +1.5170552329.*1e-12 +7.43384.*mean of" "^$")
run(0 "0.75 +3.33021844463[0-9]* +1.51705523288[0-9]*" "^$" 2 0.75)
run(0 "1e-300 +1.4142135623730[0-9]*e-150 +37.169221888" "^$" 1 1e-300)
run(2 "^$" "^rayleigh_quantiles: SIGMA is not a number: 'abc'\nusage:" abc 0.5)
run(2 "^$" "^rayleigh_quantiles: missing PROB after SIGMA\nusage:" 2)
run(2 "^$" "^rayleigh_quantiles: PROB is not a number: '0.5x'\nusage:" 2 0.25 0.5x)
