# Installs the widget set into a fresh prefix, builds the outside project against that prefix
# alone, and runs it: the static libraries of BUILD_DIR; the shared libraries, built from
# TREE_DIR with BUILD_SHARED_LIBS=ON in a scratch build under WORK_DIR (only the libraries),
# whose SONAME must carry the version (libpwxcontrols.so.MAJOR.MINOR while VERSION is 0.x,
# .so.MAJOR after); and each of the two once more after moving its prefix elsewhere. The shared
# program runs from its build tree through the RPATH that CMake gives it, which names the
# library's directory wherever the prefix is when the program is built. Arguments: BUILD_DIR,
# TREE_DIR, SOURCE_DIR (the outside project), WORK_DIR, VERSION (the project's), USES_XRC (ON:
# the project also loads a control from XRC through pwx::xrc; and, built once more against the
# static install, finds wxWidgets with its xrc and aui libraries before the package and uses those).
file(REMOVE_RECURSE "${WORK_DIR}")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "failed (${result}): ${command}")
    endif()
endfunction()

# Builds the outside project against <prefix> into <build> and runs it; more arguments go to
# its configure step.
function(consume prefix build)
    run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${build}" -DCMAKE_PREFIX_PATH=${prefix}
        -DCMAKE_BUILD_TYPE=Release ${ARGN})
    run(${CMAKE_COMMAND} --build "${build}")
    run("${build}/consumer")
endfunction()

# Fails unless the program <program> loads libpwxcontrols from <prefix>'s library directory.
function(expect_loaded_from program prefix)
    execute_process(COMMAND ldd "${program}" OUTPUT_VARIABLE loaded RESULT_VARIABLE result)
    file(REAL_PATH "${prefix}" real_prefix)
    string(REGEX MATCH "libpwxcontrols[^ ]* => [^ ]*" line "${loaded}")
    string(REGEX REPLACE ".* => " "" path "${line}")
    if(path)
        file(REAL_PATH "${path}" path)
    endif()
    if(NOT result EQUAL 0 OR NOT path MATCHES "^${real_prefix}/")
        message(FATAL_ERROR "${program} does not load libpwxcontrols from ${prefix}:\n${loaded}")
    endif()
endfunction()

# Static.
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix")
consume("${WORK_DIR}/prefix" "${WORK_DIR}/build" -DCONSUMER_USES_XRC=${USES_XRC})
# A project that found more of wx than the package needs keeps what it found.
if(USES_XRC)
    consume("${WORK_DIR}/prefix" "${WORK_DIR}/build_wx_first" -DCONSUMER_FINDS_WX_FIRST=ON)
endif()
file(MAKE_DIRECTORY "${WORK_DIR}/moved")
file(RENAME "${WORK_DIR}/prefix" "${WORK_DIR}/moved/static")
consume("${WORK_DIR}/moved/static" "${WORK_DIR}/build_moved" -DCONSUMER_USES_XRC=${USES_XRC})

# Shared: the tree configured anew, the libraries alone built and installed.
set(targets pwxcontrols)
if(USES_XRC)
    list(APPEND targets pwxxrc)
endif()
run(${CMAKE_COMMAND} -S "${TREE_DIR}" -B "${WORK_DIR}/shared_libraries" -DBUILD_SHARED_LIBS=ON
    -DCMAKE_BUILD_TYPE=Release -DPWX_BUILD_TESTS=OFF -DPWX_BUILD_BENCHMARKS=OFF
    -DPWX_BUILD_DEMO=OFF -DPWX_BUILD_EXAMPLES=OFF -DPWX_WARNINGS_AS_ERRORS=ON)
run(${CMAKE_COMMAND} --build "${WORK_DIR}/shared_libraries" --parallel 4 --target ${targets})
run(${CMAKE_COMMAND} --install "${WORK_DIR}/shared_libraries" --prefix "${WORK_DIR}/shared")

string(REPLACE "." ";" numbers "${VERSION}")
list(GET numbers 0 major)
list(GET numbers 1 minor)
if(major EQUAL 0)
    set(soname "libpwxcontrols.so.${major}.${minor}")
else()
    set(soname "libpwxcontrols.so.${major}")
endif()
file(GLOB_RECURSE libraries "${WORK_DIR}/shared/*/libpwxcontrols.so.${VERSION}")
file(GLOB_RECURSE archives "${WORK_DIR}/shared/*/libpwxcontrols.a")
if(NOT libraries OR archives)
    message(FATAL_ERROR "the shared install has no libpwxcontrols.so.${VERSION}, or an archive")
endif()
find_program(READELF NAMES readelf)
if(READELF)
    execute_process(COMMAND ${READELF} -d ${libraries} OUTPUT_VARIABLE dynamic)
else()
    execute_process(COMMAND objdump -p ${libraries} OUTPUT_VARIABLE dynamic)
endif()
if(NOT dynamic MATCHES "SONAME[^\n]*[ [](${soname})[]\n]")
    message(FATAL_ERROR "the shared library's SONAME is not ${soname}:\n${dynamic}")
endif()
consume("${WORK_DIR}/shared" "${WORK_DIR}/build_shared" -DCONSUMER_USES_XRC=${USES_XRC})
expect_loaded_from("${WORK_DIR}/build_shared/consumer" "${WORK_DIR}/shared")
file(RENAME "${WORK_DIR}/shared" "${WORK_DIR}/moved/shared")
consume("${WORK_DIR}/moved/shared" "${WORK_DIR}/build_shared_moved" -DCONSUMER_USES_XRC=${USES_XRC})
expect_loaded_from("${WORK_DIR}/build_shared_moved/consumer" "${WORK_DIR}/moved/shared")
