# CMake's FindwxWidgets gained the wxWidgets::wxWidgets imported target only in 3.27; Debian 12
# ships 3.25. Provide the same target from the module's variables, so that every target (and any
# project that finds this package) links wxWidgets the same way.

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

if(wxWidgets_FOUND AND NOT TARGET wxWidgets::wxWidgets)
    _pwx_target_from_wx_variables(wxWidgets::wxWidgets)
endif()

# Makes pwx::wx_xrc, wxWidgets' XRC library with what it needs, when wx has one; GLOBAL makes
# the target visible to the whole build. FindwxWidgets runs inside this function, so the
# caller's wxWidgets_* variables stay as the caller's own search left them.
function(pwx_find_wx_xrc)
    if(TARGET pwx::wx_xrc)
        return()
    endif()
    find_package(wxWidgets 3.2 QUIET COMPONENTS xrc xml core base)
    if(wxWidgets_FOUND)
        _pwx_target_from_wx_variables(pwx::wx_xrc ${ARGN})
    endif()
endfunction()
