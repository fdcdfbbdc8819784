# What `cmake --install` puts into the prefix, in two components that become the two Debian
# packages: "editor" (the terminal editor, its help library, the manual pages, the user's README,
# the copyright and changelog) and "window" (the desktop window program, the launcher entry, its
# icons and metainfo, the copyright and changelog). Nothing of the tests or benchmarks.

# The help library's folders: the data folder of the prefix, and the same folder seen from the
# editor's folder, which keeps a moved installation working.
set(MORVEX_INSTALLED_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/morvex)
file(RELATIVE_PATH MORVEX_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${MORVEX_INSTALLED_DATA_DIR})
# The desktop window program sees it from its own folder under libexec.
file(RELATIVE_PATH MORVEX_DATA_FROM_LIBEXEC ${CMAKE_INSTALL_FULL_LIBEXECDIR}/morvex ${MORVEX_INSTALLED_DATA_DIR})
target_compile_definitions(pm_helpmgr PRIVATE PM_HELP_DATA_FROM_BIN="${MORVEX_DATA_FROM_BIN}"
                                              PM_HELP_DATA_FROM_LIBEXEC="${MORVEX_DATA_FROM_LIBEXEC}"
                                              PM_HELP_DATA_DIR="${MORVEX_INSTALLED_DATA_DIR}")
# The usage text names them.
target_compile_definitions(morvex_command_line PRIVATE MORVEX_DATA_FROM_BIN="${MORVEX_DATA_FROM_BIN}"
                                                       MORVEX_DATA_DIR="${MORVEX_INSTALLED_DATA_DIR}")
# The desktop window program, found from the editor's folder (beside it in the build).
set(MORVEX_INSTALLED_LIBEXEC_DIR ${CMAKE_INSTALL_FULL_LIBEXECDIR}/morvex)
file(RELATIVE_PATH MORVEX_WINDOW_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${MORVEX_INSTALLED_LIBEXEC_DIR})
set_property(SOURCE pm/display/window_program.cpp TARGET_DIRECTORY pm_display APPEND PROPERTY
             COMPILE_DEFINITIONS PM_WINDOW_PROGRAM_FROM_BIN="${MORVEX_WINDOW_FROM_BIN}")

# The manual pages in English and German, with the project's version and the folders, and the
# changelog, compressed as Debian keeps them (gzip -9n: no name, no time, the same bytes each time).
configure_file(man/morvex.1.in ${CMAKE_BINARY_DIR}/man/man1/morvex.1 @ONLY)
configure_file(man/de/morvex.1.in ${CMAKE_BINARY_DIR}/man/de/man1/morvex.1 @ONLY)
configure_file(cmake/debian/changelog ${CMAKE_BINARY_DIR}/debian/changelog COPYONLY)
set(MORVEX_COMPRESSED_DOCS)
foreach(doc man/man1/morvex.1 man/de/man1/morvex.1 debian/changelog)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${doc}.gz
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${CMAKE_BINARY_DIR}/${doc} ${CMAKE_BINARY_DIR}/${doc}.gz
    DEPENDS ${CMAKE_BINARY_DIR}/${doc}
    VERBATIM)
  list(APPEND MORVEX_COMPRESSED_DOCS ${CMAKE_BINARY_DIR}/${doc}.gz)
endforeach()
add_custom_target(morvex_compressed_docs ALL DEPENDS ${MORVEX_COMPRESSED_DOCS})

install(TARGETS morvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT editor)
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/MORVEX.HLP DESTINATION ${CMAKE_INSTALL_DATADIR}/morvex
        COMPONENT editor)
install(FILES ${CMAKE_BINARY_DIR}/man/man1/morvex.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT editor)
install(FILES ${CMAKE_BINARY_DIR}/man/de/man1/morvex.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1
        COMPONENT editor)
install(FILES man/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT editor)
# What lintian is told to leave alone: German words its spelling check takes for misspelt
# English, and the launcher's command, which is in the editor's package.
install(FILES cmake/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME morvex COMPONENT editor)

install(TARGETS morvex-window RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/morvex COMPONENT window)
install(FILES resources/morvex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT window)
install(FILES resources/morvex.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT window)
get_property(MORVEX_ICON_FOLDER GLOBAL PROPERTY MORVEX_ICON_FOLDER)
install(DIRECTORY ${MORVEX_ICON_FOLDER}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor COMPONENT window)
install(FILES cmake/debian/window-lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME morvex-window COMPONENT window)

# Each package's copyright and changelog, in its own documentation folder.
foreach(component editor window)
  set(folder ${CMAKE_INSTALL_DOCDIR})
  if(component STREQUAL "window")
    set(folder ${CMAKE_INSTALL_DATADIR}/doc/morvex-window)
  endif()
  install(FILES cmake/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz DESTINATION ${folder}
          COMPONENT ${component})
endforeach()
