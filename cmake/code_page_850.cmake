# Texts in code page 850: each source and header is copied at build time with the characters of
# its ordinary string and character literals written as code page 850 bytes
# (tools/cp850_literals), to the same path under ${CMAKE_BINARY_DIR}/cp850. The copies name their
# source with #line, so diagnostics and __FILE__ point at the real file.

# morvex_code_page_850_copies(<variable> <source or header>...)
# Adds the rules that write the copies and sets the variable to their paths.
function(morvex_code_page_850_copies variable)
  set(copies)
  foreach(source ${ARGN})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    set(copy ${CMAKE_BINARY_DIR}/cp850/${relative})
    add_custom_command(
      OUTPUT ${copy}
      COMMAND cp850_literals ${source} -o ${copy}
      DEPENDS cp850_literals ${source}
      COMMENT "Writing the texts of ${relative} in code page 850"
      VERBATIM)
    list(APPEND copies ${copy})
  endforeach()
  set(${variable} ${copies} PARENT_SCOPE)
endfunction()

# morvex_code_page_850_sources(<target> <source or header>...)
# Compiles the copies into the target; copied headers come before the tree's own.
function(morvex_code_page_850_sources target)
  morvex_code_page_850_copies(copies ${ARGN})
  target_sources(${target} PRIVATE ${copies})
  target_include_directories(${target} BEFORE PRIVATE ${CMAKE_BINARY_DIR}/cp850)
  # GCC compares #line's name with the file it compiles and takes what the copy declares in an
  # anonymous namespace for a header's, warning of every test fixture there.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
