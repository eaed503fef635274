# Installs the build tree into a fresh prefix and builds the outside project's main.cpp with the
# compiler and pkg-config alone, `c++ -std=c++17 main.cpp $(pkg-config --cflags --libs pwx)` as
# the README has it (clang 14 starts at C++14, which the headers are not written for), then runs it;
# with pwx::xrc built, once more through pwx-xrc.pc, loading a control from XRC. Arguments:
# BUILD_DIR, SOURCE_DIR (the outside project), WORK_DIR, CXX, USES_XRC.
find_program(PKG_CONFIG NAMES pkg-config pkgconf)
if(NOT PKG_CONFIG)
    message(STATUS "pkg-config not found: the pkg-config files are not tested")
    return()
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "failed (${result}): ${command}")
    endif()
endfunction()

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix")
file(GLOB_RECURSE pc_files "${WORK_DIR}/prefix/*/pkgconfig/pwx.pc")
list(LENGTH pc_files count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "pwx.pc is not installed once under the prefix: ${pc_files}")
endif()
get_filename_component(pc_dir "${pc_files}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} "${pc_dir}")

execute_process(COMMAND ${PKG_CONFIG} --modversion pwx OUTPUT_VARIABLE version
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(STRINGS "${pc_files}" version_line REGEX "^Version:")
if(NOT version OR NOT version_line STREQUAL "Version: ${version}")
    message(FATAL_ERROR "pkg-config tells version '${version}' of pwx")
endif()

set(modules pwx)
if(USES_XRC)
    list(APPEND modules pwx-xrc)
endif()
foreach(module ${modules})
    set(defines "")
    if(module STREQUAL "pwx-xrc")
        set(defines "-DCONSUMER_USES_XRC")
    endif()
    set(program "${WORK_DIR}/consumer-${module}")
    run(sh -c "\"${CXX}\" -std=c++17 -Wall -Wextra -Werror ${defines} \"${SOURCE_DIR}/main.cpp\" \
$(\"${PKG_CONFIG}\" --cflags --libs ${module}) -o \"${program}\"")
    run("${program}")
endforeach()
