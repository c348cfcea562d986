# Installation under any prefix (GNUInstallDirs) and the Debian package (CPack DEB).
#
#   PREFIX/bin                                    kelpconfig kelpdump kelptool kelpsim, and
#                                                 kelptupd unless package-managed
#   PREFIX/share/kelptools/cf, .../layout         definition files, the example tab layout
#   PREFIX/share/applications, metainfo, mime/packages, icons/hicolor, man/man1,
#   bash-completion/completions, doc/kelptools    desktop integration and documentation
#
# The programs find their shipped files at ../share/kelptools relative to their own folder,
# so the prefix is not compiled in. Nothing of the tests or benchmarks is installed.

set(KELP_PACKAGE_NAME kelptools)
set(KELP_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/${KELP_PACKAGE_NAME})

# kelptupd puts downloaded programs in place; a package-managed installation downloads none,
# so the package leaves it out.
set(kelp_installed_programs kelpconfig kelpdump kelptool kelpsim)
set(kelp_man_exclude)
if(KELP_PACKAGED)
    set(kelp_man_exclude PATTERN kelptupd.1.gz EXCLUDE)
else()
    list(APPEND kelp_installed_programs kelptupd)
endif()
foreach(program IN LISTS kelp_installed_programs)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()

install(FILES ${KELP_CF_FILES} DESTINATION ${KELP_DATA_DESTINATION}/cf)
install(FILES ${KELP_LAYOUT_FILES} DESTINATION ${KELP_DATA_DESTINATION}/layout)

foreach(id IN LISTS KELP_DESKTOP_IDS)
    install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/${id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${KELP_GENERATED_SHARE}/metainfo/${id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${CMAKE_SOURCE_DIR}/data/icons/${id}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/kelptools.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${KELP_GENERATED_SHARE}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(DIRECTORY ${KELP_GENERATED_SHARE}/man/ DESTINATION ${CMAKE_INSTALL_MANDIR}
    FILES_MATCHING PATTERN "*.1.gz" ${kelp_man_exclude})
install(DIRECTORY ${KELP_GENERATED_SHARE}/bash-completion/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion)
install(FILES ${CMAKE_SOURCE_DIR}/data/debian/copyright ${KELP_GENERATED_SHARE}/doc/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${KELP_PACKAGE_NAME})

# The Debian package: ./run package builds a Release tree with KELP_PACKAGED and runs cpack.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${KELP_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The KELPTools developers")
set(CPACK_PACKAGE_CONTACT "The KELPTools developers <info@kelptools.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration and dump tools for KELP 2N/2C dive computers")
# CPack puts the summary in the first line and indents these lines below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "KELPConfig reads the memory of a KELP 2N or 2C dive computer over its serial
download cable, shows and edits every setting and the custom functions, writes
the settings back with a check of every byte, keeps configuration sets, prints
reports and extracts the logged dives.

KELPDump copies the whole memory into bank files with one button, kelptool
does everything from the command line, and kelpsim is a virtual dive computer
on a pseudo-terminal to try the programs without a device.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.kelptools.example/")
# The libraries the programs are linked with, as dpkg-shlibdeps finds them: runtime packages
# only. Qt's platform and TLS plugins come with libqt6gui6 and libqt6network6.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows speak the user's language; Qt's own dialogs and buttons need Qt's catalogues.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_SET_DESTDIR OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
