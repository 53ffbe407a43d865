# Libraries from Debian packages (tools/setup-deps installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json 3 REQUIRED)

pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# Debian's C++ build of Lua 5.3: a Lua error unwinds as a C++ exception.
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.3-c++)
pkg_check_modules(LZMA REQUIRED IMPORTED_TARGET liblzma)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle hogweed)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmp)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
# stb's picture decoder (header only; the one source that decodes defines its implementation).
find_path(STB_INCLUDE_DIR stb/stb_image.h REQUIRED)
add_library(orvessa_stb INTERFACE IMPORTED)
target_include_directories(orvessa_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
# HTTP servers on 127.0.0.1: the development server's HTTP mode and the tests' servers.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# Navigation meshes (librecast-dev ships no CMake or pkg-config files): Detour answers the
# path-finding queries at run time, Recast bakes the meshes in the graph baker and the tests.
# The default build of both: 32-bit polygon references, no virtual query filter.
find_path(RECAST_INCLUDE_DIR recastnavigation/DetourNavMeshQuery.h REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
add_library(orvessa_detour INTERFACE IMPORTED)
target_include_directories(orvessa_detour SYSTEM INTERFACE ${RECAST_INCLUDE_DIR}/recastnavigation)
target_link_libraries(orvessa_detour INTERFACE ${DETOUR_LIBRARY})
add_library(orvessa_recast INTERFACE IMPORTED)
target_include_directories(orvessa_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR}/recastnavigation)
target_link_libraries(orvessa_recast INTERFACE ${RECAST_LIBRARY} orvessa_detour)

if(ORVESSA_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(ORVESSA_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
