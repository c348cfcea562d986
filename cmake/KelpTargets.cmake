# Helpers that turn the source folders into targets.
#
# kelp_module(name [DEPS targets...] [QT targets...])
#   src/<name>/*.cpp -> static library kelp_<name> (QtCore plus the Qt modules named).
# kelp_ui_module(name [DEPS targets...])
#   src/<name>/ui/*.cpp -> static library kelp_<name>_ui (adds Qt Widgets), linked with
#   kelp_<name>, the shell's widgets and the targets named.
# kelp_program(name)
#   apps/<name>/main.cpp -> program <name>, carrying the family's version marker.
# A folder without sources yet defines no target; dependencies on it are dropped.

set(KELP_CORE_MODULES "" CACHE INTERNAL "")
set(KELP_UI_MODULES "" CACHE INTERNAL "")

function(kelp_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
        # a precompiled header the compiler cannot use would silently cost the build its speed
        -Winvalid-pch)
    if(KELP_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # A unity batch includes each source file into one generated file, so GCC takes every
    # file's anonymous-namespace fixture base for one declared in a header.
    if(KELP_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY)
endfunction()

# Build speed. Every library, program, test and benchmark of one kind shares one precompiled
# header (cmake/pch/<kind>.h, compiled once by the donor target kelp_pch_<kind>) and is built in
# unity batches. A donor links the same Qt modules as its users so that the compiler accepts its
# header for them; a file that cannot join a unity batch says why where it is excluded.
option(KELP_PCH "Share precompiled Qt, standard and test headers between targets" ON)

# Source files that cannot share a unity batch with the others of their target, each with why.
set(KELP_NO_UNITY
    # its handler tables and grid columns have the names of the gas page's
    src/kelpconfig/ui/diluentpage.cpp
)
foreach(file IN LISTS KELP_NO_UNITY)
    set_source_files_properties(${CMAKE_SOURCE_DIR}/${file} DIRECTORY ${CMAKE_SOURCE_DIR}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endforeach()

# kelp_pch_donor(kind libraries...)
function(kelp_pch_donor kind)
    if(NOT KELP_PCH)
        return()
    endif()
    set(src ${CMAKE_BINARY_DIR}/generated/pch_${kind}.cpp)
    if(NOT EXISTS ${src})
        file(WRITE ${src} "// The precompiled header of kind ${kind} is built with this file.\n")
    endif()
    add_library(kelp_pch_${kind} STATIC ${src})
    target_link_libraries(kelp_pch_${kind} PRIVATE ${ARGN})
    target_precompile_headers(kelp_pch_${kind} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${kind}.h)
    set_target_properties(kelp_pch_${kind} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
    kelp_warnings(kelp_pch_${kind})
endfunction()

# kelp_use_pch(target kind)
function(kelp_use_pch target kind)
    if(KELP_PCH AND TARGET kelp_pch_${kind})
        target_precompile_headers(${target} REUSE_FROM kelp_pch_${kind})
    endif()
endfunction()

# Runs moc for a target only when one of its files declares a Qt meta-object: AUTOMOC on a
# target without one still scans every file at every build.
function(kelp_automoc target)
    set(needed OFF)
    foreach(file IN LISTS ARGN)
        file(STRINGS ${file} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
        if(hits)
            set(needed ON)
            break()
        endif()
    endforeach()
    set_target_properties(${target} PROPERTIES AUTOMOC ${needed})
endfunction()

function(kelp_existing_targets out)
    set(result "")
    foreach(t IN LISTS ARGN)
        if(TARGET ${t} OR t MATCHES "^Qt6::")
            list(APPEND result ${t})
        endif()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

function(kelp_module name)
    cmake_parse_arguments(M "" "" "DEPS;QT" ${ARGN})
    file(GLOB srcs CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp ${CMAKE_SOURCE_DIR}/src/${name}/*.h)
    list(FILTER srcs INCLUDE REGEX "\\.cpp$|\\.h$")
    set(cpps ${srcs})
    list(FILTER cpps INCLUDE REGEX "\\.cpp$")
    if(NOT cpps)
        return()
    endif()
    add_library(kelp_${name} STATIC ${srcs})
    kelp_automoc(kelp_${name} ${srcs})
    kelp_existing_targets(deps ${M_DEPS})
    target_include_directories(kelp_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${SIMPLEINI_INCLUDE_DIR})
    target_link_libraries(kelp_${name} PUBLIC Qt6::Core ${M_QT} ${deps})
    kelp_warnings(kelp_${name})
    kelp_use_pch(kelp_${name} core)
    set(KELP_CORE_MODULES ${KELP_CORE_MODULES} kelp_${name} CACHE INTERNAL "")
endfunction()

function(kelp_ui_module name)
    cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
    file(GLOB srcs CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/src/${name}/ui/*.cpp ${CMAKE_SOURCE_DIR}/src/${name}/ui/*.h)
    set(cpps ${srcs})
    list(FILTER cpps INCLUDE REGEX "\\.cpp$")
    if(NOT cpps)
        return()
    endif()
    add_library(kelp_${name}_ui STATIC ${srcs})
    kelp_automoc(kelp_${name}_ui ${srcs})
    set(deps kelp_${name})
    if(NOT name STREQUAL "shell")
        list(APPEND deps kelp_shell_ui)
    endif()
    kelp_existing_targets(deps ${deps} ${M_DEPS})
    target_include_directories(kelp_${name}_ui PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(kelp_${name}_ui PUBLIC Qt6::Widgets ${deps})
    kelp_warnings(kelp_${name}_ui)
    kelp_use_pch(kelp_${name}_ui widgets)
    set(KELP_UI_MODULES ${KELP_UI_MODULES} kelp_${name}_ui CACHE INTERNAL "")
endfunction()

# kelp_update_key(target key.pem): compiles the public key into target as
# BuiltInUpdatePublicKey().
function(kelp_update_key target key)
    if(NOT EXISTS ${key})
        message(FATAL_ERROR "KELP_UPDATE_PUBLIC_KEY: ${key} does not exist")
    endif()
    file(READ ${key} KELP_UPDATE_PUBLIC_KEY_PEM)
    if(NOT KELP_UPDATE_PUBLIC_KEY_PEM MATCHES "-----BEGIN PUBLIC KEY-----")
        message(FATAL_ERROR "KELP_UPDATE_PUBLIC_KEY: ${key} holds no PEM public key")
    endif()
    set(KELP_UPDATE_PUBLIC_KEY ${key})
    set(out ${CMAKE_BINARY_DIR}/generated/updatekey.cpp)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/updatekey.cpp.in ${out} @ONLY)
    target_sources(${target} PRIVATE ${out})
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${key})
endfunction()

function(kelp_aggregate_targets)
    add_library(kelp_core INTERFACE)
    target_link_libraries(kelp_core INTERFACE ${KELP_CORE_MODULES})
    add_library(kelp_ui INTERFACE)
    target_link_libraries(kelp_ui INTERFACE kelp_core ${KELP_UI_MODULES} Qt6::Widgets)
endfunction()

function(kelp_program name)
    cmake_parse_arguments(P "CORE_ONLY" "" "" ${ARGN})
    set(main ${CMAKE_SOURCE_DIR}/apps/${name}/main.cpp)
    if(NOT EXISTS ${main})
        return()
    endif()
    file(GLOB extra CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/apps/${name}/*.cpp
        ${CMAKE_SOURCE_DIR}/apps/${name}/*.h)
    set(marker ${CMAKE_BINARY_DIR}/generated/versionmarker.cpp)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/versionmarker.cpp.in ${marker} @ONLY)
    add_executable(${name} ${extra} ${marker})
    kelp_automoc(${name} ${extra})
    if(P_CORE_ONLY)
        target_link_libraries(${name} PRIVATE kelp_core)
        kelp_use_pch(${name} core)
    else()
        target_link_libraries(${name} PRIVATE kelp_ui)
        kelp_use_pch(${name} widgets)
    endif()
    target_compile_definitions(${name} PRIVATE KELP_PROGRAM_VERSION="${PROJECT_VERSION}")
    kelp_warnings(${name})
endfunction()
