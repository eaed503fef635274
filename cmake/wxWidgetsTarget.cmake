# CMake's FindwxWidgets gained the wxWidgets::wxWidgets imported target only in 3.27; Debian 12
# ships 3.25. Provide the same target from the module's variables, so that every target (and any
# project that finds this package) links wxWidgets the same way.
if(wxWidgets_FOUND AND NOT TARGET wxWidgets::wxWidgets)
    add_library(wxWidgets::wxWidgets INTERFACE IMPORTED)
    set_target_properties(wxWidgets::wxWidgets PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${wxWidgets_INCLUDE_DIRS}"
        INTERFACE_COMPILE_DEFINITIONS "${wxWidgets_DEFINITIONS}"
        INTERFACE_LINK_LIBRARIES "${wxWidgets_LIBRARIES}")
    # wx-config also reports flags such as -pthread that are neither include paths nor definitions.
    if(wxWidgets_CXX_FLAGS)
        separate_arguments(_pwx_wx_flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
        set_property(TARGET wxWidgets::wxWidgets PROPERTY INTERFACE_COMPILE_OPTIONS ${_pwx_wx_flags})
        unset(_pwx_wx_flags)
    endif()
endif()
