# Third-party libraries, all from scripts/packages.txt. Header-only ones need no entry.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Utf8 REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer fontconfig pugixml libcurl)

add_library(SQLiteCpp INTERFACE)
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)
target_link_libraries(SQLiteCpp INTERFACE ${SQLITECPP_LIBRARY} sqlite3)
