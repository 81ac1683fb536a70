# make install (cmake --install): noctaris with its private libraries and helper programs
# in lib/noctaris, a link to it in bin, the shipped data in share/noctaris, and a desktop
# entry with its icon where desktops look for them. The program finds its libraries and
# helpers beside itself, so it runs from any folder.
include(GNUInstallDirs)
set(NOCTARIS_PRIVATE_DIR ${CMAKE_INSTALL_LIBDIR}/noctaris)

# The program and the libraries it loads (the drawing library is shared with the extension
# library; the window and the field clients are modules loaded when needed) find each other in
# that one folder.
set(NOCTARIS_INSTALLED_TARGETS noctaris nx noctaris_gfx noctaris_window noctaris_field_clients)
set_target_properties(${NOCTARIS_INSTALLED_TARGETS} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS ${NOCTARIS_INSTALLED_TARGETS}
        RUNTIME DESTINATION ${NOCTARIS_PRIVATE_DIR}
        LIBRARY DESTINATION ${NOCTARIS_PRIVATE_DIR})
# The device programs noctaris starts, where they have been built.
foreach(helper peghelp worldclock)
  if(TARGET ${helper})
    set_target_properties(${helper} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${helper} RUNTIME DESTINATION ${NOCTARIS_PRIVATE_DIR})
  endif()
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

# What make install puts in place finds its libraries beside itself, wherever the prefix is.
add_test(NAME installed_runpath
         COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/installed_runpath_test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
