# Configures the tree as a fresh top-level project that may not find GoogleTest nor Google
# Benchmark, builds the library and installs it into a prefix; then checks that asking for the
# tests explicitly without GoogleTest is an error. Arguments: SOURCE_DIR, WORK_DIR, USES_XRC (ON:
# the tree builds pwx::xrc here too).
file(REMOVE_RECURSE "${WORK_DIR}")

function(run output_variable)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "failed (${result}): ${command}\n${output}")
    endif()
    set(${output_variable} "${output}" PARENT_SCOPE)
endfunction()

set(without -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
run(configured ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/b" ${without})
foreach(skipped "the tests are not built" "the benchmarks are not built")
    string(REPLACE "\n" " " flat "${configured}")
    string(REGEX REPLACE " +" " " flat "${flat}")
    if(NOT flat MATCHES "${skipped}")
        message(FATAL_ERROR "the configure step did not say \"${skipped}\":\n${configured}")
    endif()
endforeach()

# The library targets alone: the demo and the examples need nothing more, but take longer.
set(targets pwxcontrols)
if(USES_XRC)
    list(APPEND targets pwxxrc)
endif()
run(built ${CMAKE_COMMAND} --build "${WORK_DIR}/b" --parallel 3 --target ${targets})
run(installed ${CMAKE_COMMAND} --install "${WORK_DIR}/b" --prefix "${WORK_DIR}/prefix")
file(GLOB_RECURSE config "${WORK_DIR}/prefix/*/pwxConfig.cmake")
file(GLOB_RECURSE library "${WORK_DIR}/prefix/*/libpwxcontrols.a")
if(NOT config OR NOT library OR NOT EXISTS "${WORK_DIR}/prefix/include/pwx/lcddisplay.h")
    message(FATAL_ERROR "the prefix lacks the library, its headers or its config:\n${installed}")
endif()

# Asked for by name, the tests are required: without GoogleTest the configure step fails.
execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/asked" ${without}
                        -DPWX_BUILD_TESTS=ON
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "PWX_BUILD_TESTS=ON")
    message(FATAL_ERROR "-DPWX_BUILD_TESTS=ON without GoogleTest did not fail clearly:\n${output}")
endif()
