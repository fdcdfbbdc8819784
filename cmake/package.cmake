# The Debian packages (`cpack -G DEB`, or ./package), under /usr: morvex_VERSION_ARCH.deb with the
# terminal editor and morvex-window_VERSION_ARCH.deb with its desktop window program, each holding
# its component of the install rules.
set(CPACK_PACKAGE_VENDOR "MORVEX-Team")
set(CPACK_PACKAGE_CONTACT "MORVEX-Team <team@morvex.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL editor window)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_EDITOR_PACKAGE_NAME morvex)
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME morvex-window)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends comes from the libraries each program is linked with (the C, C++ and terminfo
# libraries; SDL for the desktop window program, which also needs the editor of its version).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_WINDOW_DEPENDS editor)
set(CPACK_DEBIAN_EDITOR_PACKAGE_SUGGESTS morvex-window)
# The editor is an alternative for "editor".
set(CPACK_DEBIAN_EDITOR_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/cmake/debian/postinst
                                              ${CMAKE_SOURCE_DIR}/cmake/debian/prerm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The descriptions, in English and in German: the first line is the synopsis; CPack indents the
# rest for the control file.
set(CPACK_COMPONENT_EDITOR_DESCRIPTION [[
small text editor with a German user interface for terminals
MORVEX edits one plain text file of up to 64 KB (code page 850 or UTF-8,
CR LF or LF line ends) in a windowed interface drawn with character cells:
menu bar, dialogs, message boxes, status line, mouse, clipboard and online
help. It runs in any terminal that terminfo describes.

MORVEX ist ein kleiner Texteditor mit deutscher Oberfläche für Terminals. Er
bearbeitet eine Textdatei bis 64 KB (Codepage 850 oder UTF-8, Zeilenenden
CR LF oder LF) in einer Fensteroberfläche aus Zeichenzellen: Menüleiste,
Dialoge, Meldungen, Statuszeile, Maus, Zwischenablage und Online-Hilfe.]])
set(CPACK_COMPONENT_WINDOW_DESCRIPTION [[
small text editor with a German user interface - desktop window
The text editor MORVEX in a window of its own on the desktop (X11 or
Wayland), drawn with an 8 x 16 font, with its entry in the desktop's menu.
It opens when the editor is started with --window, or without a terminal.

Der Texteditor MORVEX in einem eigenen Fenster auf dem Desktop (X11 oder
Wayland), mit einer Schrift aus 8 x 16 Bildpunkten und einem Eintrag im Menü
des Desktops.]])
include(CPack)
