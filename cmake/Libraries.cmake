find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# What every layer may use. Boost, the JSON reader, the ordered map and the option parser are headers only.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt Threads::Threads)

# What only the engine's source files see.
pkg_check_modules(native REQUIRED IMPORTED_TARGET sdl2 egl glesv2 bullet openal freetype2 sqlite3 libcrypto stb)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(engine_libraries INTERFACE PkgConfig::native Recast Detour DetourTileCache)
