# Debian's build flags for the packages, as dpkg-buildflags gives them with every hardening
# feature: position-independent executables, the stack protector, _FORTIFY_SOURCE, read-only
# relocations bound at start (RELRO, BIND_NOW); source paths are mapped to "." so that builds in
# different folders give the same files.
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE MORVEX_DEB_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
string(APPEND CMAKE_CXX_FLAGS " ${MORVEX_DEB_CPPFLAGS} ${MORVEX_DEB_CXXFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${MORVEX_DEB_LDFLAGS}")
