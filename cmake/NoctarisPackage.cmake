# make package (cpack): a Debian package of what make install installs, with the prefix /usr.
# The manual page and the AppStream metadata go with every install; the copyright file, the
# Debian changelog and lintian's notes on what does not apply only into the package, as the
# component "debian" that a plain install skips.

# The manual page compressed as man and the Debian tools expect (-n: no name or time inside,
# so the same page gives the same bytes).
set(NOCTARIS_MAN_PAGE ${CMAKE_BINARY_DIR}/packaging/noctaris.1.gz)
add_custom_command(OUTPUT ${NOCTARIS_MAN_PAGE}
                   COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/resources/desktop/noctaris.1 > ${NOCTARIS_MAN_PAGE}
                   DEPENDS ${CMAKE_SOURCE_DIR}/resources/desktop/noctaris.1
                   COMMENT "Compressing the manual page")
set(NOCTARIS_DEBIAN_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
add_custom_command(OUTPUT ${NOCTARIS_DEBIAN_CHANGELOG}
                   COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${NOCTARIS_DEBIAN_CHANGELOG}
                   DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
                   COMMENT "Compressing the Debian changelog")
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
add_custom_target(noctaris_package_texts ALL DEPENDS ${NOCTARIS_MAN_PAGE} ${NOCTARIS_DEBIAN_CHANGELOG})

set(NOCTARIS_APPSTREAM_ID com.velmora.NoctarisPro)
install(FILES ${NOCTARIS_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/noctaris.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME ${NOCTARIS_APPSTREAM_ID}.metainfo.xml)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${NOCTARIS_DEBIAN_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/noctaris COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME noctaris COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME noctaris)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_VENDOR Velmora)
set(NOCTARIS_PACKAGE_MAINTAINER "Velmora <noctaris@velmora.example>" CACHE STRING
    "Maintainer field of the Debian package: name <address>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${NOCTARIS_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pocket planetarium on an emulated handheld screen")
# The long description as the control file shows it: lines under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "NoctarisPro shows the sky on the 240 x 320 screen of an emulated handheld:"
  "about nine thousand stars from the Yale Bright Star Catalogue, the Sun, the"
  "Moon and the planets, the Messier objects, constellation figures and the"
  "Milky Way, with time animation, an orrery, rising and setting times, a lunar"
  "calendar and the moons of Jupiter."
  "."
  "The program opens a window showing the device screen, which the mouse drives"
  "as a stylus, or runs without one: it renders sky charts as PNG files, prints"
  "the ephemeris as JSON lines and runs scripts of user actions.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# The installed tree is the one make install makes, under /usr; the install code that writes the
# link in bin and the desktop entry names the final prefix and writes below DESTDIR.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CPACK_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Everything a plain install installs, then the Debian texts.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Noctaris;ALL;/" "${CMAKE_BINARY_DIR};Noctaris;debian;/")

# The libraries the programs link decide the dependencies; the private ones are in the package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps runs in the staging root.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS usr/${NOCTARIS_PRIVATE_DIR})
# The text of every screen is drawn in the Wine fonts, which no linked library names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wine)

include(CPack)

# As root (as in CI): the package installs with apt, runs, passes lintian and the desktop
# validators, and purges without a trace. It changes the machine's packages, so it runs alone;
# a sanitizer build is never shipped, so it is checked in the regular build only.
if(NOT NOCTARIS_SANITIZE)
  add_test(NAME noctaris_debian_package
           COMMAND sh ${CMAKE_SOURCE_DIR}/packaging/tests/package_installs_and_purges.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(noctaris_debian_package PROPERTIES RUN_SERIAL TRUE SKIP_RETURN_CODE 77 TIMEOUT 900)
endif()
