# noctaris_embed_file(SOURCE_VAR INPUT file FUNCTION name HEADER include-path COMMENT text)
# A C++ source, written at build time into the current binary folder, whose function `name`
# (declared in HEADER) returns the bytes of INPUT; SOURCE_VAR receives its path.
function(noctaris_embed_file source_var)
  cmake_parse_arguments(ARG "" "INPUT;FUNCTION;HEADER;COMMENT" "" ${ARGN})
  string(MAKE_C_IDENTIFIER "${ARG_FUNCTION}" stem)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${stem}_data.cpp)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${ARG_INPUT} -DOUTPUT=${source}
            -DFUNCTION=${ARG_FUNCTION} -DHEADER=${ARG_HEADER}
            -P ${CMAKE_SOURCE_DIR}/tools/embed_binary.cmake
    DEPENDS ${ARG_INPUT} ${CMAKE_SOURCE_DIR}/tools/embed_binary.cmake
    COMMENT "${ARG_COMMENT}"
    VERBATIM)
  set(${source_var} ${source} PARENT_SCOPE)
endfunction()
