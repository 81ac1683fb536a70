# make install (cmake --install): noctaris with its private libraries and helper programs
# in lib/noctaris, a link to it in bin, the shipped data in share/noctaris, and a desktop
# entry with its icon where desktops look for them. The program finds its libraries and
# helpers beside itself, so it runs from any folder.
include(GNUInstallDirs)
set(NOCTARIS_PRIVATE_DIR ${CMAKE_INSTALL_LIBDIR}/noctaris)

# The program and the libraries it loads (the drawing library is shared with the extension
# library; the window and the field clients are modules loaded when needed) find each other in
# that one folder.
#
# Each is linked with the search path it runs with in the build tree, not one rewritten at
# install time: room for a rewrite is padding of empty entries, which the loader reads as the
# current folder (a dozen failed look-ups there for each library at every start, and a library
# planted there would be loaded). The libraries lie side by side in the build tree too; the
# programs search the build tree's library folder (a copy of one elsewhere still starts), and
# their own folder once installed.
set(NOCTARIS_INSTALLED_LIBRARIES nx noctaris_gfx noctaris_window noctaris_field_clients)
set(NOCTARIS_INSTALLED_PROGRAMS noctaris)
foreach(helper peghelp worldclock)
  if(TARGET ${helper})
    list(APPEND NOCTARIS_INSTALLED_PROGRAMS ${helper})
  endif()
endforeach()
set_target_properties(${NOCTARIS_INSTALLED_LIBRARIES} PROPERTIES INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
set_target_properties(${NOCTARIS_INSTALLED_PROGRAMS} PROPERTIES INSTALL_RPATH "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}"
                      BUILD_WITH_INSTALL_RPATH ON)
install(TARGETS ${NOCTARIS_INSTALLED_PROGRAMS} ${NOCTARIS_INSTALLED_LIBRARIES}
        RUNTIME DESTINATION ${NOCTARIS_PRIVATE_DIR}
        LIBRARY DESTINATION ${NOCTARIS_PRIVATE_DIR})
foreach(program ${NOCTARIS_INSTALLED_PROGRAMS})
  install(CODE "file(RPATH_SET FILE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${NOCTARIS_PRIVATE_DIR}/$<TARGET_FILE_NAME:${program}>\"
                     NEW_RPATH \"\\$ORIGIN\")")
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/resources/handheld/data/starcatalog.dat
              ${CMAKE_SOURCE_DIR}/resources/handheld/data/nx-user.txt
              ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/noctaris)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/noctaris.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The link in bin and the desktop entry name the prefix given at install time.
install(CODE "
  set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
  set(root \"\$ENV{DESTDIR}\${prefix}\")
  file(MAKE_DIRECTORY \"\${root}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK \"../${NOCTARIS_PRIVATE_DIR}/noctaris\" \"\${root}/${CMAKE_INSTALL_BINDIR}/noctaris\" SYMBOLIC)
  set(NOCTARIS_EXECUTABLE \"\${prefix}/${CMAKE_INSTALL_BINDIR}/noctaris\")
  configure_file(\"${CMAKE_SOURCE_DIR}/resources/desktop/noctaris.desktop.in\"
                 \"\${root}/${CMAKE_INSTALL_DATADIR}/applications/noctaris.desktop\" @ONLY)
  message(STATUS \"Installing: \${root}/${CMAKE_INSTALL_BINDIR}/noctaris and its desktop entry\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${root}/${CMAKE_INSTALL_BINDIR}/noctaris\"
       \"\${root}/${CMAKE_INSTALL_DATADIR}/applications/noctaris.desktop\")
")

# The build tree's programs and libraries search no empty entry either.
add_test(NAME build_runpath
         COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/no_empty_runpath_check.sh
                 $<TARGET_FILE:noctaris> $<TARGET_FILE:nx> $<TARGET_FILE:noctaris_gfx>
                 $<TARGET_FILE:noctaris_window> $<TARGET_FILE:noctaris_field_clients>)
# What make install puts in place finds its libraries beside itself, wherever the prefix is.
add_test(NAME installed_runpath
         COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/installed_runpath_test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
