# Unpacks the icon set (game-icons.net, CC BY 3.0) into OUTPUT_DIR. It is downloaded into CACHE_DIR
# once for all of a user's build folders.

set(version 1.2.4)
set(sha256 f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4)
set(archive ${CACHE_DIR}/iconify-json-game-icons-${version}.tgz)

file(MAKE_DIRECTORY ${CACHE_DIR})
file(LOCK ${CACHE_DIR}/icons.lock)
if(NOT EXISTS ${archive})
    message(STATUS "Downloading the icon set with npm")
    execute_process(COMMAND npm pack --loglevel=error @iconify-json/game-icons@${version}
                    WORKING_DIRECTORY ${CACHE_DIR} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()

file(SHA256 ${archive} found)
if(NOT found STREQUAL sha256)
    file(REMOVE ${archive})
    message(FATAL_ERROR "The icon set has the SHA-256 ${found} instead of ${sha256}")
endif()
file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${OUTPUT_DIR} PATTERNS package/icons.json TOUCH)
