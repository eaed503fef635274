# Fails when a file of the tree that the README or a public header names in backticks (a path
# with a directory and an extension, such as `examples/xrc/demo_panel.xrc`) does not exist.
# Run with -DSOURCE_DIR=<the project's root>.
# The search does not follow links out of the tree: a wine prefix in a build directory links its
# drive Z: to the whole file system.
cmake_policy(SET CMP0009 NEW)
file(GLOB_RECURSE documents RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/README.md ${SOURCE_DIR}/controls/pwx/*.h ${SOURCE_DIR}/xrc/pwx/*.h)
set(missing "")
foreach(document ${documents})
    file(STRINGS ${SOURCE_DIR}/${document} lines)
    foreach(line IN LISTS lines)
        string(REGEX MATCHALL "`[A-Za-z0-9_./-]+/[A-Za-z0-9_.-]+\\.[a-z]+`" named "${line}")
        foreach(path IN LISTS named)
            string(REPLACE "`" "" path "${path}")
            # The build generates the export headers, and version.h from version.h.in.
            if(path MATCHES "^pwx/(export|xrc_export)\\.h$")
                continue()
            endif()
            # Paths under an include directory (pwx/...) are headers, named as they are included.
            if(path MATCHES "^pwx/")
                if(EXISTS ${SOURCE_DIR}/controls/${path} OR EXISTS ${SOURCE_DIR}/controls/${path}.in)
                    set(path "controls/${path}")
                else()
                    set(path "xrc/${path}")
                endif()
            endif()
            if(NOT EXISTS ${SOURCE_DIR}/${path} AND NOT EXISTS ${SOURCE_DIR}/${path}.in AND NOT path MATCHES "^(build|docs/gallery)/")
                list(APPEND missing "${document}: ${path}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(missing)
    list(JOIN missing "\n  " text)
    message(FATAL_ERROR "Named but not in the tree:\n  ${text}")
endif()
