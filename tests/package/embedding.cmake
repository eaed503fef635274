# Embeds the tree in an outside project, by add_subdirectory and by FetchContent, builds and runs
# the project's program, and installs the project: only its own program may land in the prefix,
# and the project's build type is left as the project had it. Arguments: SOURCE_DIR (the
# tree), WORK_DIR.
file(REMOVE_RECURSE "${WORK_DIR}")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "failed (${result}): ${command}\n${output}")
    endif()
endfunction()

foreach(way SUBDIRECTORY FETCHCONTENT)
    set(build "${WORK_DIR}/${way}")
    run(${CMAKE_COMMAND} -S "${CMAKE_CURRENT_LIST_DIR}/embedding" -B "${build}"
        -DEMBED_BY=${way} -DPWX_TREE=${SOURCE_DIR})
    file(STRINGS "${build}/CMakeCache.txt" build_type REGEX "^CMAKE_BUILD_TYPE:")
    if(NOT build_type MATCHES "^CMAKE_BUILD_TYPE:[A-Z]*=$")
        message(FATAL_ERROR "${way}: the embedded tree set the project's build type: ${build_type}")
    endif()
    run(${CMAKE_COMMAND} --build "${build}" --target consumer --parallel 4)
    run("${build}/consumer")
    run(${CMAKE_COMMAND} --install "${build}" --prefix "${WORK_DIR}/prefix-${way}")
    file(GLOB_RECURSE installed RELATIVE "${WORK_DIR}/prefix-${way}" "${WORK_DIR}/prefix-${way}/*")
    if(NOT installed STREQUAL "bin/consumer")
        message(FATAL_ERROR "${way}: the project's install put more than its program: ${installed}")
    endif()
endforeach()
