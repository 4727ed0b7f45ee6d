# The standard headers that nearly every file needs, compiled once for each target.
function(moonquill_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <span>
        <stdexcept> <string> <string_view> <unordered_map> <utility> <vector> ${ARGN})
endfunction()

# moonquill_folder(<name> [DIR <folder>] [USES <folder name>...] [LIBS <library>...]
#                  [SOURCES <file>...] [EXCEPT <regex>] [PRECOMPILE])
#
# Makes the target mq_<name> from every .cpp file below the folder. Its include path holds only its
# own folder and the folders that it USES, so an include that points the wrong way doesn't compile.
# Modules, screens and handlers register themselves, so all objects are linked, referenced or not.
function(moonquill_folder name)
    cmake_parse_arguments(arg "PRECOMPILE" "DIR;EXCEPT" "USES;LIBS;SOURCES" ${ARGN})
    if(NOT arg_DIR)
        set(arg_DIR ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    endif()
    if(NOT arg_SOURCES)
        file(GLOB_RECURSE arg_SOURCES CONFIGURE_DEPENDS ${arg_DIR}/*.cpp)
        list(FILTER arg_SOURCES EXCLUDE REGEX "/main\\.cpp$")
        if(arg_EXCEPT)
            list(FILTER arg_SOURCES EXCLUDE REGEX ${arg_EXCEPT})
        endif()
    endif()
    if(NOT arg_SOURCES)
        file(CONFIGURE OUTPUT empty.cpp CONTENT "")
        set(arg_SOURCES ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    endif()

    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET arg_DIR FILENAME folder)
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${arg_DIR} ${include_root}/${folder} SYMBOLIC)

    add_library(mq_${name} OBJECT ${arg_SOURCES})
    target_include_directories(mq_${name} PUBLIC ${include_root})
    list(TRANSFORM arg_USES PREPEND mq_)
    target_link_libraries(mq_${name} PUBLIC ${arg_USES} PRIVATE ${arg_LIBS}
                          INTERFACE $<FILTER:$<TARGET_OBJECTS:mq_${name}>,INCLUDE,\\.o$>)
    # A program links this one: linking the object library directly would add its objects twice.
    add_library(mq_linked_${name} INTERFACE)
    target_link_libraries(mq_linked_${name} INTERFACE mq_${name})
    if(arg_PRECOMPILE)
        moonquill_precompile(mq_${name})
    endif()
endfunction()

# moonquill_program(<name> <main file> <folder name>...)
function(moonquill_program name main)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${main})
        return()
    endif()
    add_executable(${name} ${main})
    list(TRANSFORM ARGN PREPEND mq_linked_)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
