# Copies SOURCE to TARGET; an ELF file that carries a run-time search path gets "$ORIGIN" as its
# only entry, so that the copy finds its libraries beside itself wherever the folder is taken,
# and never in the build tree or the current folder (an empty entry). With STRIP (the strip
# program), an ELF copy also loses its symbol table and debugging information, as installed
# programs do: what a device installs is then a tenth of the size.
#   cmake -DSOURCE=... -DTARGET=... [-DSTRIP=...] -P OriginRunpath.cmake
file(COPY_FILE "${SOURCE}" "${TARGET}" ONLY_IF_DIFFERENT)
file(READ "${TARGET}" magic LIMIT 4 HEX)
if(magic STREQUAL "7f454c46")
  if(STRIP)
    execute_process(COMMAND "${STRIP}" "${TARGET}" RESULT_VARIABLE stripped)
    if(NOT stripped EQUAL 0)
      message(FATAL_ERROR "${STRIP} could not strip ${TARGET}")
    endif()
  endif()
  file(READ_ELF "${TARGET}" RUNPATH runpath RPATH rpath)
  if(NOT "${runpath}${rpath}" STREQUAL "")
    file(RPATH_SET FILE "${TARGET}" NEW_RPATH "$ORIGIN")
  endif()
endif()
