# What `cmake --install` puts into the prefix: the editor and its desktop window program, its help
# library, the manual pages, the desktop's launcher entry and icons, the README and the licence.
# Nothing of the tests or benchmarks.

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

# The manual pages in English and German, with the project's version and the folders.
configure_file(man/morvex.1.in ${CMAKE_BINARY_DIR}/man/man1/morvex.1 @ONLY)
configure_file(man/de/morvex.1.in ${CMAKE_BINARY_DIR}/man/de/man1/morvex.1 @ONLY)

install(TARGETS morvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS morvex-window RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/morvex)
install(FILES resources/morvex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
get_property(MORVEX_ICON_FOLDER GLOBAL PROPERTY MORVEX_ICON_FOLDER)
install(DIRECTORY ${MORVEX_ICON_FOLDER}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/MORVEX.HLP DESTINATION ${CMAKE_INSTALL_DATADIR}/morvex)
install(FILES ${CMAKE_BINARY_DIR}/man/man1/morvex.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/man/de/man1/morvex.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
