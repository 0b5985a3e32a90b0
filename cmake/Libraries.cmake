# The general libraries under the engine. Only the engine sees their headers; fmt is for everyone.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image glesv2 freetype2 harfbuzz fribidi libutf8proc bullet openal stb espeak-ng libcurl
                  openssl libpcre2-8 libsecret-1 zlib)

add_library(vorby_engine_libraries INTERFACE)
target_link_libraries(vorby_engine_libraries INTERFACE PkgConfig::ENGINE_LIBRARIES box2d::box2d Threads::Threads)

# Plural rules, and the spell-out that the tests hold the number words against. The browser asks its own.
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
