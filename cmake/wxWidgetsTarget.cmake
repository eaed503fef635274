# The widget set's own imported targets for wxWidgets: pwx::wx (core, base), which the controls
# link, and pwx::wx_xrc (xrc, xml, core, base), which pwx::xrc links. FindwxWidgets runs inside a
# function here, so the wxWidgets_* variables of whoever includes this file stay as that
# project's own search left them: a project that found wx with more libraries (aui, xrc, ...)
# keeps them all after finding this package. Nothing here defines wxWidgets::wxWidgets.

# Makes the interface target <target> from what FindwxWidgets left in the caller's scope.
function(_pwx_target_from_wx_variables target)
    add_library(${target} INTERFACE IMPORTED ${ARGN})
    set_target_properties(${target} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${wxWidgets_INCLUDE_DIRS}"
        INTERFACE_COMPILE_DEFINITIONS "${wxWidgets_DEFINITIONS}"
        INTERFACE_LINK_LIBRARIES "${wxWidgets_LIBRARIES}")
    # wx-config also reports flags such as -pthread that are neither include paths nor definitions.
    if(wxWidgets_CXX_FLAGS)
        separate_arguments(wx_flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
        set_property(TARGET ${target} PROPERTY INTERFACE_COMPILE_OPTIONS ${wx_flags})
    endif()
endfunction()

# pwx_find_wx([GLOBAL] [REQUIRED] [QUIET]) makes pwx::wx, wxWidgets 3.2's core and base libraries
# with what they need, when wx is found; GLOBAL makes the target visible to the whole build.
function(pwx_find_wx)
    if(TARGET pwx::wx)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 0 arg "GLOBAL;REQUIRED;QUIET" "" "")
    set(search)
    if(arg_REQUIRED)
        list(APPEND search REQUIRED)
    endif()
    if(arg_QUIET)
        list(APPEND search QUIET)
    endif()
    find_package(wxWidgets 3.2 ${search} COMPONENTS core base)
    if(wxWidgets_FOUND)
        set(scope)
        if(arg_GLOBAL)
            set(scope GLOBAL)
        endif()
        _pwx_target_from_wx_variables(pwx::wx ${scope})
    endif()
endfunction()

# Makes pwx::wx_xrc, wxWidgets' XRC library with what it needs, when wx has one; GLOBAL makes
# the target visible to the whole build.
function(pwx_find_wx_xrc)
    if(TARGET pwx::wx_xrc)
        return()
    endif()
    find_package(wxWidgets 3.2 QUIET COMPONENTS xrc html xml core base)
    if(wxWidgets_FOUND)
        _pwx_target_from_wx_variables(pwx::wx_xrc ${ARGN})
    endif()
endfunction()
