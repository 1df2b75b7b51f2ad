# bowling: the game in a window.
file(GLOB window_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/window/*.cpp")
add_executable(bowling ${window_sources})
target_include_directories(bowling PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(bowling PRIVATE ${BOWLING_GAME_LIBRARIES})
