# How a folder declares its target. A target is made of the sources in its own folder, and may
# include only what its DEPENDS reach; the test "layers" holds it to that.

include_directories(
    ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/host/include
    ${PROJECT_SOURCE_DIR}/plugins/quorvel/common
    ${PROJECT_BINARY_DIR}/generated)

# quorvel_add_folders(<root>...)
# Adds every folder at or below the roots that has a CMakeLists.txt.
function(quorvel_add_folders)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# quorvel_library(<name> [SHARED | MODULE] [SOURCES <file>...] [DEPENDS <target>...])
# A static library unless told otherwise; a folder without sources gives a header-only target.
function(quorvel_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SHARED;MODULE" "" "SOURCES;DEPENDS")
    _quorvel_sources(sources ${arg_SOURCES})
    set(scope PUBLIC)
    if(arg_SHARED)
        add_library(${name} SHARED ${sources})
    elseif(arg_MODULE)
        add_library(${name} MODULE ${sources})
    elseif(sources)
        add_library(${name} STATIC ${sources})
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    _quorvel_depend(${name} ${scope} ${arg_DEPENDS})
endfunction()

# quorvel_program(<name> [SOURCES <file>...] [DEPENDS <target>...])
function(quorvel_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    _quorvel_sources(sources ${arg_SOURCES})
    add_executable(${name} ${sources})
    _quorvel_depend(${name} PRIVATE ${arg_DEPENDS})
endfunction()

# quorvel_test(<name> [SOURCES <file>...] [DEPENDS <target>...])
# A GoogleTest program. It runs in the project's root, so that it finds files such as examples/gmbh.xml.
function(quorvel_test name)
    quorvel_program(${name} ${ARGN} DEPENDS GTest::gmock_main)
    target_compile_options(${name} PRIVATE -O0) # Optimising assertions takes longer than running them.
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

# quorvel_embed(<target> FILE <path> FUNCTION <namespace>::<name>)
# Defines `std::string_view <namespace>::<name>()`, which gives the file's bytes; a header of the
# target declares it. The file may be the output of a custom command of the same folder.
function(quorvel_embed target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILE;FUNCTION" "")
    cmake_path(ABSOLUTE_PATH arg_FILE OUTPUT_VARIABLE file)
    string(REGEX MATCH "^(.+)::([^:]+)$" _ ${arg_FUNCTION})
    set(namespace ${CMAKE_MATCH_1})
    set(function ${CMAKE_MATCH_2})
    string(MAKE_C_IDENTIFIER ${arg_FUNCTION} symbol)

    set(source ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbeddedFile.cpp.in ${source} @ONLY)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${file})
    target_sources(${target} PRIVATE ${source})
endfunction()

function(_quorvel_sources result)
    set(sources ${ARGN})
    if(NOT sources)
        file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(_quorvel_depend name scope)
    target_link_libraries(${name} ${scope} ${ARGN})
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE folder)
    list(JOIN ARGN " " dependencies)
    file(APPEND ${QUORVEL_LAYERS} "${name} ${folder} ${dependencies}\n")
endfunction()

# One line a target: its name, its folder and its dependencies.
set(QUORVEL_LAYERS ${PROJECT_BINARY_DIR}/layers.txt)
file(WRITE ${QUORVEL_LAYERS} "")
