# Compiler and linker settings shared by every target.
set(VORBY_AREAS "" CACHE STRING
    "Folders of src/ to build on top of the base layers, such as 'story/meso;hub', with what they need. Empty builds all.")
option(VORBY_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(developer_build ON)
else()
  set(developer_build OFF)
endif()
option(VORBY_DEVELOPER_KEYS "Keys that try games out, as src/engine/core/developer_build.h says" ${developer_build})

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
# CMake would name the precompiled header's source as well, by a full path that stops work trees sharing a cache.
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)

# Scenes fill option records by naming only the fields that they change.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unused-parameter)
add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -ffp-contract=off)

if(EMSCRIPTEN)
  add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
  add_link_options(-fwasm-exceptions)
  # Emscripten's tools use Debian's Node modules, which a Node from elsewhere would not find.
  set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
else()
  add_link_options(-fuse-ld=mold LINKER:--as-needed)
endif()
if(VORBY_DEVELOPER_KEYS)
  add_compile_definitions(VORBY_DEVELOPER_KEYS)
endif()
if(VORBY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(-fno-sanitize=function)  # clang 14 cannot compile this check into coroutines
  add_link_options(-fsanitize=address,undefined)
endif()
