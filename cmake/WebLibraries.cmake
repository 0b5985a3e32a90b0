# The libraries of Libraries.cmake, compiled for the browser. The first configuration builds them.
set(script ${PROJECT_SOURCE_DIR}/scripts/build-web-libraries)
execute_process(COMMAND ${script} OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${script} ${CMAKE_CURRENT_LIST_DIR}/web-libraries/CMakeLists.txt ${prefix}/ready)

add_library(fmt::fmt STATIC IMPORTED)
set_target_properties(fmt::fmt PROPERTIES
                      IMPORTED_LOCATION ${prefix}/lib/fmtlib.a INTERFACE_INCLUDE_DIRECTORIES ${prefix}/include)

file(GLOB archives ${prefix}/lib/*.a)
add_library(vorby_engine_libraries INTERFACE)
target_link_libraries(vorby_engine_libraries INTERFACE ${archives} -lopenal -lidbfs.js --bind)
