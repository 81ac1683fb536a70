# Writes a C++ source holding each BMP file of a manifest (lines "id path") as a byte array,
# and the look-up function by resource number. Run with cmake -P; see EmbedBitmaps.cmake.
file(STRINGS "${MANIFEST}" entries)
set(arrays "")
set(cases "")
foreach(entry IN LISTS entries)
  string(REGEX MATCH "^([0-9]+) (.+)$" matched "${entry}")
  if(NOT matched)
    message(FATAL_ERROR "bad manifest line: ${entry}")
  endif()
  set(id "${CMAKE_MATCH_1}")
  set(path "${CMAKE_MATCH_2}")
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # Sixteen bytes a line (CMake's regular expressions have no counted repeats).
  string(REPEAT "0x..," 16 sixteen_bytes)
  string(REGEX REPLACE "(${sixteen_bytes})" "\\1\n    " bytes "${bytes}")
  get_filename_component(name "${path}" NAME)
  string(APPEND arrays "// ${name}\nconst uint8_t kBitmap${id}[] = {\n    ${bytes}\n};\n\n")
  string(APPEND cases "    case ${id}:\n      return kBitmap${id};\n")
endforeach()
set(content "// Written by the build from the BMP assets; edit the assets, not this file.
#include \"${HEADER}\"

namespace {

${arrays}}  // namespace

std::span<const uint8_t> ${FUNCTION}(int resourceId) {
  switch (resourceId) {
${cases}  }
  return {};
}
")
file(WRITE "${OUTPUT}.tmp" "${content}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
