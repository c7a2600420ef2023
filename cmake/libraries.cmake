# Third-party libraries. All come as system packages; tools/packages.txt lists them.

find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SystemLibraries REQUIRED IMPORTED_TARGET sdl2 glesv2 openal sqlite3 freetype2 stb imgui bullet)

# Recast ships neither a CMake nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(Recast INTERFACE)
target_include_directories(Recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(part Recast Detour DetourCrowd DetourTileCache)
    find_library(${part}_LIBRARY ${part} REQUIRED)
    target_link_libraries(Recast INTERFACE ${${part}_LIBRARY})
endforeach()
