option(MOONQUILL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(MOONQUILL_HOT_RELOAD "Let the running client take over edited code (docs/hot-reload.md)" OFF)
option(MOONQUILL_FUZZ "Instrument the code for the fuzz targets of tests/fuzz (Clang only)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Client and server must round alike, so multiply-adds are never fused.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 raises these inside std::string and std::optional when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(MOONQUILL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

if(MOONQUILL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    # Clang has no path to the header of GCC's libbacktrace, which the error trap uses.
    file(GLOB backtrace_header /usr/lib/gcc/*/*/include/backtrace.h)
    list(GET backtrace_header -1 backtrace_header)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include/gcc)
    file(CREATE_LINK ${backtrace_header} ${PROJECT_BINARY_DIR}/include/gcc/backtrace.h SYMBOLIC)
    include_directories(SYSTEM ${PROJECT_BINARY_DIR}/include/gcc)
endif()

if(MOONQUILL_HOT_RELOAD AND NOT CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    message(STATUS "The hot reload writes x86-64 jumps, so this build goes without it")
    set(MOONQUILL_HOT_RELOAD OFF)
endif()
if(MOONQUILL_HOT_RELOAD)
    # Room for a far jump before each function, and for a short one to it at the entry.
    add_compile_options(-fpatchable-function-entry=16,14)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
