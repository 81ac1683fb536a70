# Writes a C++ source that holds the bytes of one file as a constant array.
#   cmake -DINPUT=file -DOUTPUT=source.cpp -DFUNCTION=Name -DHEADER=path/of/declaring.h -P embed_binary.cmake
# The generated source defines `std::span<const uint8_t> FUNCTION()` declared in HEADER.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR byteCount "${hexLength} / 2")
# Sixteen bytes a line keeps the generated file readable (CMake regexes have no {n}).
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 sixteenBytes)
string(REGEX REPLACE "(${sixteenBytes})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT} at build time; do not edit.
#include \"${HEADER}\"

namespace {
// Named after the function: several embedded files may share one translation unit.
alignas(4) const uint8_t k${FUNCTION}Bytes[${byteCount}] = {
    ${bytes}
};
}  // namespace

std::span<const uint8_t> ${FUNCTION}() { return {k${FUNCTION}Bytes, sizeof k${FUNCTION}Bytes}; }
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
