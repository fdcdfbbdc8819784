# The Debian package (`cpack -G DEB`, or ./package): morvex_VERSION_ARCH.deb holding what the
# install rules install, under /usr.
set(CPACK_PACKAGE_NAME morvex)
set(CPACK_PACKAGE_VENDOR "MORVEX-Team")
set(CPACK_PACKAGE_CONTACT "MORVEX-Team <team@morvex.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small text editor with a German user interface for terminals and the desktop")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends comes from the libraries the programs are linked with: none for the static editor, SDL
# and the C and C++ run-time libraries for the desktop window program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The long description, in English and in German; CPack indents it for the control file.
set(CPACK_PACKAGE_DESCRIPTION [[
MORVEX edits one plain text file of up to 64 KB (code page 850, CR LF or LF
line ends; UTF-8 files are written back as UTF-8) in a windowed interface
drawn with character cells: menu bar, dialogs, message boxes, status line,
mouse, clipboard and online help; in a terminal or in a window of its own on
the desktop (X11 or Wayland).

MORVEX ist ein kleiner Texteditor mit deutscher Oberfläche für Terminals. Er
bearbeitet eine Textdatei bis 64 KB (Codepage 850, Zeilenenden CR LF oder LF;
UTF-8-Dateien werden als UTF-8 zurückgeschrieben) in einer Fensteroberfläche
aus Zeichenzellen: Menüleiste, Dialoge, Meldungen, Statuszeile, Maus,
Zwischenablage und Online-Hilfe; im Terminal oder in einem eigenen Fenster
auf dem Desktop (X11 oder Wayland).]])
include(CPack)
