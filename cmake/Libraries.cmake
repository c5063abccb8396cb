# The third-party libraries, all from Debian's packages (see scripts/setup.sh).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    sdl2 glesv2 bullet openal freetype2 stb yaml-cpp pugixml sqlite3 nettle libcurl spdlog)
pkg_check_modules(BakeLibraries REQUIRED IMPORTED_TARGET librsvg-2.0 stb yaml-cpp)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

# Recast ships neither a CMake nor a pkg-config description.
add_library(Navigation INTERFACE)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(Navigation SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(Navigation INTERFACE Recast Detour DetourCrowd)
