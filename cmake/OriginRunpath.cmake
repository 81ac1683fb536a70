# Copies SOURCE to TARGET; an ELF file that carries a run-time search path gets "$ORIGIN" as its
# only entry, so that the copy finds its libraries beside itself wherever the folder is taken,
# and never in the build tree or the current folder (an empty entry).
#   cmake -DSOURCE=... -DTARGET=... -P OriginRunpath.cmake
file(COPY_FILE "${SOURCE}" "${TARGET}" ONLY_IF_DIFFERENT)
file(READ "${TARGET}" magic LIMIT 4 HEX)
if(magic STREQUAL "7f454c46")
  file(READ_ELF "${TARGET}" RUNPATH runpath RPATH rpath)
  if(NOT "${runpath}${rpath}" STREQUAL "")
    file(RPATH_SET FILE "${TARGET}" NEW_RPATH "$ORIGIN")
  endif()
endif()
