# How the programs' files are laid out, in the build tree as where installed.

include(${CMAKE_CURRENT_LIST_DIR}/CorvaneInstalledFolders.cmake)

# Versions, run path and installation of one of the private shared libraries:
# every library carries the project's version and its major number as
# soname, finds its sibling libraries beside itself, and is installed without
# the development symlink (no headers are installed to build against it).
function(corvane_private_library target)
    set_target_properties(${target} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${target} LIBRARY DESTINATION ${CORVANE_PRIVATE_LIBDIR} NAMELINK_SKIP)
endfunction()

# The sizes of the PNG renderings of each program's icon, for desktops and
# panels that do not draw the scalable one.
set(CORVANE_ICON_SIZES 16 24 32 48 64 128 256)

# A program's icon in the hicolor theme under the name its desktop entry
# gives: the scalable SVG, and PNG renderings of it drawn by svgtopng at build
# time into build/share/icons, installed to share/icons.
function(corvane_program_icon svg name)
    set(icons ${CMAKE_BINARY_DIR}/share/icons/hicolor)
    set(scalable ${icons}/scalable/apps/${name}.svg)
    configure_file(${svg} ${scalable} COPYONLY)
    install(FILES ${scalable} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    set(renderings)
    foreach(size ${CORVANE_ICON_SIZES})
        set(folder ${icons}/${size}x${size}/apps)
        add_custom_command(OUTPUT ${folder}/${name}.png
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:svgtopng> ${size} ${folder} ${scalable}
            DEPENDS svgtopng ${scalable}
            COMMENT "Rendering the icon ${name} at ${size} pixels"
            VERBATIM)
        list(APPEND renderings ${folder}/${name}.png)
        install(FILES ${folder}/${name}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    add_custom_target(${name}-icon ALL DEPENDS ${renderings})
endfunction()

# A program's manual page (section 1) from its template, with the version and
# release date filled in, and the folders where the programs' files are
# installed (@CORVANE_DATA_FOLDER@, @CORVANE_HELPER@, @CORVANE_POLICY_FOLDER@):
# into build/share/man/man1 with the configured prefix, and at install time
# again with the prefix installed to (also under "cmake --install --prefix",
# in a build folder of that prefix's own), installed to share/man/man1.
function(corvane_manual_page template)
    get_filename_component(name ${template} NAME_WLE)
    get_filename_component(source ${template} ABSOLUTE)
    set(page ${CMAKE_BINARY_DIR}/share/man/man1/${name})
    corvane_installed_folders(${CMAKE_INSTALL_PREFIX})
    configure_file(${source} ${page} @ONLY)
    install(CODE "
        set(PROJECT_VERSION \"${PROJECT_VERSION}\")
        set(CORVANE_RELEASE_DATE \"${CORVANE_RELEASE_DATE}\")
        set(CMAKE_INSTALL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
        set(CMAKE_INSTALL_LIBEXECDIR \"${CMAKE_INSTALL_LIBEXECDIR}\")
        include(\"${PROJECT_SOURCE_DIR}/cmake/CorvaneInstalledFolders.cmake\")
        corvane_installed_folders(\"\${CMAKE_INSTALL_PREFIX}\")
        string(MD5 prefix_key \"\${CMAKE_INSTALL_PREFIX}\")
        set(page \"${CMAKE_BINARY_DIR}/man-\${prefix_key}/${name}\")
        configure_file(\"${source}\" \"\${page}\" @ONLY)
        file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1\" TYPE FILE FILES \"\${page}\")
    ")
endfunction()

# A program's AppStream file from its template, with this release's version
# and date, into build/share/metainfo and installed to share/metainfo.
function(corvane_metainfo template)
    get_filename_component(name ${template} NAME_WLE)
    set(metainfo ${CMAKE_BINARY_DIR}/share/metainfo/${name})
    configure_file(${template} ${metainfo} @ONLY)
    install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endfunction()

# Hardening of all that a folder builds into the installation (the programs,
# their static cores, the private libraries and the helper, as the folder's
# subfolders add them): fortified C library calls and stack protection where
# it is compiled with optimisation, and read-only relocations after start.
# Called at the top of each such folder, before its targets. Each is left to
# the builder where the builder's own flags (CXXFLAGS, LDFLAGS, as
# dpkg-buildflags gives them) already choose it.
function(corvane_harden_folder)
    set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
        add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    endif()
    if(NOT CMAKE_CXX_FLAGS MATCHES "stack-protector")
        add_compile_options(-fstack-protector-strong)
    endif()
    if(NOT CMAKE_EXE_LINKER_FLAGS MATCHES "relro")
        add_link_options(LINKER:-z,relro)
    endif()
endfunction()

# All symbols of a program bound at start, for the privileged helper alone
# (the Qt programs would pay for it at every start); left to the builder
# where the builder's own flags already choose the binding.
function(corvane_bind_now target)
    if(NOT CMAKE_EXE_LINKER_FLAGS MATCHES "-z,?(now|lazy)")
        target_link_options(${target} PRIVATE LINKER:-z,now)
    endif()
endfunction()
