if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Tallgate needs Clang 16 or later: GCC 12 destroys the captures of an awaited lambda twice.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Thin archives: a layer's library only lists its objects.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

add_compile_options(
    -Wall -Wextra -Werror -Wno-missing-field-initializers
    -ffp-contract=off -fwrapv -fno-math-errno
    -ffunction-sections -fdata-sections
    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-Wl,--gc-sections)
include_directories(src)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# One precompiled header serves every target. A build configured with CMAKE_DISABLE_PRECOMPILE_HEADERS (whose objects
# can then be shared between checkouts) includes the same header into every source instead.
add_library(precompiled STATIC cmake/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE "${CMAKE_SOURCE_DIR}/cmake/Precompiled.h")
if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    add_compile_options("SHELL:-include \"${CMAKE_SOURCE_DIR}/cmake/Precompiled.h\"")
endif()
target_link_libraries(precompiled PRIVATE common_libraries)

function(tallgate_compile target)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
