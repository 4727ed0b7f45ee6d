find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.74 REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name fmt spdlog zlib liblz4 libsodium sqlite3 libsecret-1 sdl2 SDL2_image SDL2_mixer glesv2
        freetype2 libcurl libzip libpng librsvg-2.0 gtest gmock benchmark)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${name})
endforeach()
