# Compiler settings and the libraries the game stands on.

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pipe)
# GCC 12 reports these falsely inside the standard library once it inlines.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                    -Wno-stringop-overread)
# Small vectors are meant to be copied.
add_compile_options(-Wno-range-loop-construct)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
# SDL's flags define it; defined everywhere, it lets every file share one precompiled header.
add_compile_definitions(_REENTRANT)
add_link_options(-fuse-ld=mold)

set(PELLUCINE_SANITIZERS "" CACHE STRING "The value of -fsanitize, if any")
if(PELLUCINE_SANITIZERS)
    add_compile_options(-fsanitize=${PELLUCINE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${PELLUCINE_SANITIZERS})
endif()

# Paths relative to the checkout let one cache serve every checkout.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Cairo REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 fontconfig)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
