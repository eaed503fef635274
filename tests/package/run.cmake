# Installs the build tree into a fresh prefix, builds the outside project against that prefix
# alone, and runs it. Arguments: BUILD_DIR, SOURCE_DIR, WORK_DIR, USES_XRC (ON: the project
# also loads a control from XRC through pwx::xrc; and, built once more, finds wxWidgets with its
# xrc and aui libraries before the package and uses those).
file(REMOVE_RECURSE "${WORK_DIR}")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "failed (${result}): ${command}")
    endif()
endfunction()

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix")
run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/build"
    -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix -DCMAKE_BUILD_TYPE=Release
    -DCONSUMER_USES_XRC=${USES_XRC})
run(${CMAKE_COMMAND} --build "${WORK_DIR}/build")
run("${WORK_DIR}/build/consumer")

# A project that found more of wx than the package needs keeps what it found.
if(USES_XRC)
    run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/build_wx_first"
        -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix -DCMAKE_BUILD_TYPE=Release
        -DCONSUMER_FINDS_WX_FIRST=ON)
    run(${CMAKE_COMMAND} --build "${WORK_DIR}/build_wx_first")
    run("${WORK_DIR}/build_wx_first/consumer")
endif()
