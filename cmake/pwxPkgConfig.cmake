# pkg-config files for the installed libraries. wxWidgets has no .pc of its own on Debian (its
# flags come from wx-config), so the flags of the imported wx target, as found at configure
# time, go into the file itself: `pkg-config --cflags --libs pwx` is then all a build needs.
# wx's libraries go into Libs, after the widget set's own, as a static library needs them (a
# shared one names them itself, and the program links them all the same); the library's own
# public definitions (PWX_STATIC_DEFINE for a static library) go into Cflags.

# Appends to <out> the pkg-config flags of the imported target <wx_target>.
function(_pwx_pkgconfig_flags wx_target cflags_out libs_out)
    get_target_property(includes ${wx_target} INTERFACE_INCLUDE_DIRECTORIES)
    get_target_property(definitions ${wx_target} INTERFACE_COMPILE_DEFINITIONS)
    get_target_property(options ${wx_target} INTERFACE_COMPILE_OPTIONS)
    get_target_property(libraries ${wx_target} INTERFACE_LINK_LIBRARIES)
    set(cflags)
    foreach(include IN LISTS includes)
        if(include)
            list(APPEND cflags "-I${include}")
        endif()
    endforeach()
    foreach(definition IN LISTS definitions)
        if(definition)
            list(APPEND cflags "-D${definition}")
        endif()
    endforeach()
    foreach(option IN LISTS options)
        if(option)
            list(APPEND cflags "${option}")
        endif()
    endforeach()
    set(libs)
    foreach(library IN LISTS libraries)
        if(library MATCHES "^-" OR IS_ABSOLUTE "${library}")
            list(APPEND libs "${library}")
        elseif(library)
            list(APPEND libs "-l${library}")
        endif()
    endforeach()
    list(JOIN cflags " " cflags)
    list(JOIN libs " " libs)
    set(${cflags_out} "${cflags}" PARENT_SCOPE)
    set(${libs_out} "${libs}" PARENT_SCOPE)
endfunction()

# pwx_install_pkgconfig(<name> LIBRARY <library target, named as its file> WX <imported wx target>
#                       DESCRIPTION <text> [REQUIRES <pkg-config modules>])
# writes <name>.pc and installs it into ${CMAKE_INSTALL_LIBDIR}/pkgconfig. Its prefix is found
# from the file's own place (${pcfiledir}), so an installation moved or made with
# `cmake --install --prefix` elsewhere still works.
function(pwx_install_pkgconfig name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LIBRARY;WX;DESCRIPTION" "REQUIRES")
    set(pkgconfig_dir "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
    if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
        set(prefix "${CMAKE_INSTALL_PREFIX}")
        set(libdir "${CMAKE_INSTALL_FULL_LIBDIR}")
        set(includedir "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
    else()
        file(RELATIVE_PATH up "/root/${pkgconfig_dir}" "/root")
        string(REGEX REPLACE "/$" "" up "${up}")
        set(prefix "\${pcfiledir}/${up}")
        set(libdir "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
        set(includedir "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
    endif()
    _pwx_pkgconfig_flags(${arg_WX} wx_cflags wx_libs)
    set(own_cflags "")
    if(TARGET ${arg_LIBRARY})
        get_target_property(definitions ${arg_LIBRARY} INTERFACE_COMPILE_DEFINITIONS)
        foreach(definition IN LISTS definitions)
            if(definition)
                string(APPEND own_cflags " -D${definition}")
            endif()
        endforeach()
    endif()
    list(JOIN arg_REQUIRES ", " requires)
    set(file "${CMAKE_CURRENT_BINARY_DIR}/${name}.pc")
    file(WRITE "${file}"
        "prefix=${prefix}\n"
        "libdir=${libdir}\n"
        "includedir=${includedir}\n"
        "\n"
        "Name: ${name}\n"
        "Description: ${arg_DESCRIPTION}\n"
        "Version: ${PROJECT_VERSION}\n"
        "Requires: ${requires}\n"
        "Cflags: -I\${includedir}${own_cflags} ${wx_cflags}\n"
        "Libs: -L\${libdir} -l${arg_LIBRARY} ${wx_libs}\n")
    install(FILES "${file}" DESTINATION "${pkgconfig_dir}")
endfunction()
