# Lays out what the game reads beside its programs: `content` (ours) and `assets` (fonts and stock pictures).
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/assets/ready
                   COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-assets ${CMAKE_BINARY_DIR}/assets
                   DEPENDS ${PROJECT_SOURCE_DIR}/scripts/fetch-assets
                   COMMENT "Gathering fonts and stock pictures" VERBATIM)
add_custom_target(vorby_assets DEPENDS ${CMAKE_BINARY_DIR}/assets/ready)
