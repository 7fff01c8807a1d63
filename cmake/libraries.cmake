find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.4-c++)
pkg_check_modules(Runtime REQUIRED IMPORTED_TARGET epoxy bullet-float64 freetype2 stb tinygltf zlib)
pkg_check_modules(Baking REQUIRED IMPORTED_TARGET librsvg-2.0 fluidsynth vorbisenc vorbis ogg)

find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_library(DETOUR_CROWD DetourCrowd REQUIRED)
find_library(MESHOPTIMIZER meshoptimizer REQUIRED)

add_library(mirelo-engine-libraries INTERFACE)
target_include_directories(mirelo-engine-libraries SYSTEM INTERFACE ${RECAST_HEADERS})
target_link_libraries(mirelo-engine-libraries INTERFACE
    PkgConfig::Sdl PkgConfig::Lua PkgConfig::Runtime ${RECAST} ${DETOUR} ${DETOUR_CROWD} ${MESHOPTIMIZER}
    Threads::Threads)

add_library(mirelo-bake-libraries INTERFACE)
target_link_libraries(mirelo-bake-libraries INTERFACE PkgConfig::Baking)

# Fonts are the system's, wherever it keeps them.
function(mirelo_font macro file)
    file(GLOB_RECURSE found /usr/share/fonts/${file} /usr/local/share/fonts/${file})
    if(NOT found)
        message(FATAL_ERROR "The font ${file} is missing: tools/packages.txt lists the packages to install.")
    endif()
    list(GET found 0 path)
    set_property(SOURCE src/engine/ui/text/fonts.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${macro}="${path}")
endfunction()

mirelo_font(MIRELO_REGULAR_FONT Quicksand-Medium.ttf)
mirelo_font(MIRELO_BOLD_FONT Quicksand-Bold.ttf)
mirelo_font(MIRELO_FALLBACK_FONT wqy-microhei.ttc)
