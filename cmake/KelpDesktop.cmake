# What makes the programs a desktop application, made at build time from data/ and from the
# programs themselves: application icons in every hicolor size (rendered from their SVG with
# rsvg-convert and also built into the programs as window icons), the AppStream metadata with
# the version, the manual pages (help2man over each program's --help, so they cannot differ
# from it), kelptool's bash completion (from kelptool --help-all) and the Debian changelog.
# Everything lands below ${CMAKE_BINARY_DIR}/share-build, laid out as it is installed.

set(KELP_DESKTOP_IDS example.kelptools.KELPConfig example.kelptools.KELPDump)
set(KELP_ICON_SIZES 16 22 24 32 48 64 128 256)
set(KELP_GENERATED_SHARE ${CMAKE_BINARY_DIR}/share-build)

find_program(KELP_RSVG_CONVERT rsvg-convert)
if(NOT KELP_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert renders the application icons (Debian: librsvg2-bin)")
endif()

# Icons: data/icons/<id>.svg -> hicolor/<size>x<size>/apps/<id>.png, and the same PNGs as the
# resource :/icons/<id>-<size>.png of the shell's widgets (ApplicationIcon).
set(kelp_icon_pngs "")
foreach(id IN LISTS KELP_DESKTOP_IDS)
    set(svg ${CMAKE_SOURCE_DIR}/data/icons/${id}.svg)
    foreach(size IN LISTS KELP_ICON_SIZES)
        set(dir ${KELP_GENERATED_SHARE}/icons/hicolor/${size}x${size}/apps)
        set(png ${dir}/${id}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
            COMMAND ${KELP_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${svg}
            DEPENDS ${svg}
            COMMENT "Rendering ${id} at ${size} pixels" VERBATIM)
        set_source_files_properties(${png} PROPERTIES QT_RESOURCE_ALIAS ${id}-${size}.png)
        list(APPEND kelp_icon_pngs ${png})
    endforeach()
endforeach()
if(TARGET kelp_shell_ui)
    qt_add_resources(kelp_shell_ui kelp_application_icons PREFIX /icons FILES ${kelp_icon_pngs})
endif()

# AppStream metadata with the version and date of this release.
foreach(id IN LISTS KELP_DESKTOP_IDS)
    configure_file(${CMAKE_SOURCE_DIR}/data/desktop/${id}.metainfo.xml.in
        ${KELP_GENERATED_SHARE}/metainfo/${id}.metainfo.xml @ONLY)
endforeach()

# The Debian changelog of the package, compressed as Debian wants it.
execute_process(COMMAND date -u -R -d "${KELP_RELEASE_DATE} 00:00:00"
    OUTPUT_VARIABLE KELP_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${CMAKE_SOURCE_DIR}/data/debian/changelog.in
    ${CMAKE_BINARY_DIR}/generated/changelog @ONLY)
find_program(KELP_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${KELP_GENERATED_SHARE}/doc/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KELP_GENERATED_SHARE}/doc
    COMMAND ${KELP_GZIP} -9 -n -c ${CMAKE_BINARY_DIR}/generated/changelog
        > ${KELP_GENERATED_SHARE}/doc/changelog.gz
    DEPENDS ${CMAKE_BINARY_DIR}/generated/changelog)

set(kelp_generated ${kelp_icon_pngs} ${KELP_GENERATED_SHARE}/doc/changelog.gz)

# Manual pages: one per program, each from its own help. kelptool's covers every command
# (kelptool --help-all).
find_program(KELP_HELP2MAN help2man)
if(KELP_HELP2MAN)
    set(kelp_man_summary_kelpconfig "read, edit and write the settings of a KELP dive computer")
    set(kelp_man_summary_kelpdump "copy the memory of a KELP dive computer into bank files")
    set(kelp_man_summary_kelptool "the command line of KELPTools")
    set(kelp_man_summary_kelptupd "put a downloaded program of KELPTools in place")
    set(kelp_man_summary_kelpsim "a virtual KELP dive computer on a pseudo-terminal")
    foreach(program kelpconfig kelpdump kelptool kelptupd kelpsim)
        if(NOT TARGET ${program})
            continue()
        endif()
        set(help_option --help)
        set(include ${CMAKE_SOURCE_DIR}/data/man/kelptools.h2m)
        if(program STREQUAL "kelptool")
            set(help_option --help-all)
        elseif(program STREQUAL "kelpsim")
            set(include ${CMAKE_SOURCE_DIR}/data/man/kelpsim.h2m)
        endif()
        set(page ${KELP_GENERATED_SHARE}/man/man1/${program}.1)
        add_custom_command(OUTPUT ${page} ${page}.gz
            COMMAND ${CMAKE_COMMAND} -E make_directory ${KELP_GENERATED_SHARE}/man/man1
            COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${KELP_HELP2MAN} -DGZIP=${KELP_GZIP}
                -DPROGRAM=$<TARGET_FILE:${program}> "-DSUMMARY=${kelp_man_summary_${program}}"
                -DHELP_OPTION=${help_option} -DINCLUDE=${include} -DOUTPUT=${page}
                -P ${CMAKE_SOURCE_DIR}/cmake/KelpManPage.cmake
            DEPENDS ${program} ${include} ${CMAKE_SOURCE_DIR}/cmake/KelpManPage.cmake
            COMMENT "Manual page of ${program}" VERBATIM)
        list(APPEND kelp_generated ${page}.gz)
    endforeach()
else()
    message(WARNING "help2man not found: no manual pages (Debian: help2man)")
endif()

# kelptool's bash completion.
if(TARGET kelptool)
    set(completion ${KELP_GENERATED_SHARE}/bash-completion/completions/kelptool)
    add_custom_command(OUTPUT ${completion}
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:kelptool>
            -DTEMPLATE=${CMAKE_SOURCE_DIR}/data/completion/kelptool.bash.in
            -DOUTPUT=${completion} -P ${CMAKE_SOURCE_DIR}/cmake/KelpCompletion.cmake
        DEPENDS kelptool ${CMAKE_SOURCE_DIR}/data/completion/kelptool.bash.in
            ${CMAKE_SOURCE_DIR}/cmake/KelpCompletion.cmake
        COMMENT "Bash completion of kelptool" VERBATIM)
    list(APPEND kelp_generated ${completion})
endif()

add_custom_target(kelp_desktop_files ALL DEPENDS ${kelp_generated})
