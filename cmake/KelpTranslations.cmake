# Translations of the windows of KELPConfig and KELPDump.
#
# data/translations/kelptools_<language>.ts are the catalogues, kept in the repository. Every
# build compiles them with lrelease into the resource folder ":/i18n" of the library
# kelp_translations, which only the windowed programs (and the tests) link. lupdate is a
# deliberate step, the target kelp_lupdate: it adds new texts of the sources to every catalogue
# as unfinished and drops texts that are gone.

# Debian's qt6-l10n-tools has the programs but not their CMake package, so they are found as
# programs beside Qt's other tools.
find_program(KELP_LRELEASE NAMES lrelease-qt6 lrelease
    HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} REQUIRED)
find_program(KELP_LUPDATE NAMES lupdate-qt6 lupdate
    HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} REQUIRED)

# The folders whose texts the windows show; kelptool's own output stays English and is not
# scanned.
set(KELP_LUPDATE_SOURCES src apps/kelpconfig apps/kelpdump)
set(KELP_LUPDATE_OPTIONS -locations none -no-obsolete)

file(GLOB KELP_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/translations/kelptools_*.ts)

set(qm_folder ${CMAKE_BINARY_DIR}/translations)
set(qm_files "")
foreach(ts IN LISTS KELP_TS_FILES)
    get_filename_component(base ${ts} NAME_WE)
    set(qm ${qm_folder}/${base}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_folder}
        COMMAND ${KELP_LRELEASE} -silent ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Compiling ${base}.ts"
        VERBATIM)
    list(APPEND qm_files ${qm})
endforeach()

# A static library needs a source of its own; the resources go into an object library that Qt
# links into every program using this one.
set(anchor ${CMAKE_BINARY_DIR}/generated/kelp_translations.cpp)
if(NOT EXISTS ${anchor})
    file(WRITE ${anchor} "// The compiled translations are the resources of this library.\n")
endif()
add_library(kelp_translations STATIC ${anchor})
set_target_properties(kelp_translations PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
target_link_libraries(kelp_translations PUBLIC Qt6::Core)
if(qm_files)
    qt_add_resources(kelp_translations kelp_translations
        PREFIX /i18n
        BASE ${qm_folder}
        FILES ${qm_files})
endif()

add_custom_target(kelp_lupdate
    COMMAND ${KELP_LUPDATE} ${KELP_LUPDATE_OPTIONS} ${KELP_LUPDATE_SOURCES} -ts ${KELP_TS_FILES}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Updating the translation catalogues from the sources"
    VERBATIM)
