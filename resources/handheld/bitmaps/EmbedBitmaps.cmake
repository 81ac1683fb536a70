# noctaris_embed_bitmaps(TARGET lib FUNCTION name HEADER include-path ENTRIES id file id file ...)
# A static library whose one function returns the bytes of each BMP file by resource number.
# The C++ source is written at build time, so editing an asset rebuilds only this library.
function(noctaris_embed_bitmaps)
  cmake_parse_arguments(ARG "" "TARGET;FUNCTION;HEADER" "ENTRIES" ${ARGN})
  set(manifest "")
  set(files "")
  list(LENGTH ARG_ENTRIES count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET ARG_ENTRIES ${i} id)
    list(GET ARG_ENTRIES ${j} file)
    set(path "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
    string(APPEND manifest "${id} ${path}\n")
    list(APPEND files "${path}")
  endforeach()
  set(manifest_file "${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}_manifest.txt")
  file(CONFIGURE OUTPUT "${manifest_file}" CONTENT "${manifest}")
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}_data.cpp")
  set(script "${CMAKE_SOURCE_DIR}/resources/handheld/bitmaps/write_embedded_bitmaps.cmake")
  add_custom_command(OUTPUT "${source}"
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest_file} -DOUTPUT=${source}
            -DHEADER=${ARG_HEADER} -DFUNCTION=${ARG_FUNCTION} -P ${script}
    DEPENDS ${files} "${manifest_file}" "${script}"
    COMMENT "Embedding the bitmaps of ${ARG_TARGET}"
    VERBATIM)
  add_library(${ARG_TARGET} STATIC "${source}")
endfunction()
