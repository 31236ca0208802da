# Compiler settings, and the few functions that every target is made with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# With these settings the cache serves every checkout, precompiled header included.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)

# Designated initialisers leave members out on purpose; GCC 12 reports false -Wrestrict on std::string.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -ffp-contract=off)
add_link_options(-fuse-ld=mold)

option(VARNHOLT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VARNHOLT_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()

# Sets VARIABLE to the .cpp files below the given folders.
function(varnholt_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

function(varnholt_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
        <ranges> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
        <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> ${ARGN})
endfunction()

function(varnholt_layer name kind)
    if(NOT ARGN)
        file(CONFIGURE OUTPUT empty.cpp CONTENT "")
        set(ARGN ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    add_library(varnholt_${name} ${kind} ${ARGN})
    target_include_directories(varnholt_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(varnholt_${name} PUBLIC fmt::fmt)
    varnholt_precompile(varnholt_${name})
endfunction()

function(varnholt_optimise)
    foreach(target ${ARGN})
        target_compile_options(${target} PRIVATE -O1)
    endforeach()
endfunction()

function(varnholt_program name main)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${main})
        return()
    endif()
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} content)
endfunction()
