# Turns the folders of src/ into targets. Sources are found, never listed, so adding a game changes no build file.

# The layers that every build needs, whatever VORBY_AREAS says. The pilot's screenshot tool dresses the pet.
set(VORBY_BASE_AREAS engine texts service framework app pet editions/school pilot school)

# Sets `result` to the areas whose headers the sources and tests of `area` include. A header belongs to a story game,
# to a folder of story/, topics/ or editions/, or else to a whole layer.
function(vorby_included_areas result area)
  set(source_folder ${PROJECT_SOURCE_DIR}/src/${area})
  set(test_folder ${PROJECT_SOURCE_DIR}/tests/${area})
  file(GLOB_RECURSE files ${source_folder}/* ${test_folder}/*)
  file(GLOB tests_beside_folder ${test_folder}_*.cpp)
  set(included "")
  foreach(file IN LISTS files tests_beside_folder)
    file(STRINGS ${file} lines REGEX "^#include \"[^\"]+/")
    list(TRANSFORM lines REPLACE "^#include \"(story/[^/]+/[^/]+|story/[^/]+|topics/[^/]+|editions/[^/]+|[^/]+)/.*" "\\1")
    list(APPEND included ${lines})
  endforeach()
  list(REMOVE_DUPLICATES included)
  set(${result} ${included} PARENT_SCOPE)
endfunction()

# Sets `result` to the given areas and all that they need, directly or through one another, beyond the base layers.
function(vorby_needed_areas result)
  set(needed "")
  set(waiting ${ARGN})
  while(waiting)
    list(POP_FRONT waiting area)
    string(JOIN "|" covered ${VORBY_BASE_AREAS} ${needed})
    if(NOT "${area}/" MATCHES "^(${covered})/")
      list(APPEND needed ${area})
      vorby_included_areas(included ${area})
      list(APPEND waiting ${included})
    endif()
  endwhile()
  set(${result} ${needed} PARENT_SCOPE)
endfunction()

# Worked out when CMake runs: run it again after a first #include from another area.
# The school edition is in every build, and so is what it includes.
if(VORBY_AREAS)
  vorby_included_areas(VORBY_EDITION_NEEDS editions/school)
  vorby_needed_areas(VORBY_NEEDED_AREAS ${VORBY_AREAS} ${VORBY_EDITION_NEEDS})
  message(STATUS "Areas: ${VORBY_NEEDED_AREAS}")
endif()

# Sets `result` to the .cpp files under root/folder that belong to this platform and to the chosen areas.
function(vorby_find_sources result root folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${folder}/*.cpp)
  if(EMSCRIPTEN)
    list(FILTER found EXCLUDE REGEX "_desktop\\.cpp$")
  else()
    list(FILTER found EXCLUDE REGEX "_web\\.cpp$")
  endif()
  if(VORBY_AREAS)
    string(JOIN "|" areas ${VORBY_BASE_AREAS} ${VORBY_NEEDED_AREAS})
    list(FILTER found INCLUDE REGEX "^(\\./)?(${areas})[/_]")
  endif()
  list(TRANSFORM found PREPEND ${root}/)
  set(${result} ${found} PARENT_SCOPE)
endfunction()

set(VORBY_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <deque> <functional> <map> <memory> <numeric> <optional> <set> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)

# The layers share one precompiled header of the standard library.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(vorby_common OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_include_directories(vorby_common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(vorby_common PUBLIC fmt::fmt)
target_precompile_headers(vorby_common PRIVATE ${VORBY_COMMON_HEADERS})

# Makes a target vorby_<layer> of each layer, and `vorby_game`, which brings all of them into a program. They are
# object libraries because scenes register themselves: nothing refers to them, so an archive would leave them out.
function(vorby_layers)
  add_library(vorby_game INTERFACE)
  foreach(layer IN LISTS ARGN)
    vorby_find_sources(sources ${PROJECT_SOURCE_DIR}/src ${layer})
    add_library(vorby_${layer} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp ${sources})
    target_link_libraries(vorby_${layer} PUBLIC vorby_common)
    if(layer STREQUAL "engine")
      target_precompile_headers(vorby_engine PRIVATE ${VORBY_COMMON_HEADERS})
    else()
      target_precompile_headers(vorby_${layer} REUSE_FROM vorby_common)
    endif()
    target_link_libraries(vorby_game INTERFACE vorby_${layer} $<FILTER:$<TARGET_OBJECTS:vorby_${layer}>,EXCLUDE,pch$>)
  endforeach()
  add_custom_target(vorby_layer_check COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers ${ARGN}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
  add_dependencies(vorby_game vorby_layer_check vorby_assets)
endfunction()
