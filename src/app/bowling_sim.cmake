# bowling-sim: the game headless, one subcommand per file in sim/.
file(GLOB sim_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/sim/*.cpp")
add_executable(bowling-sim ${sim_sources})
target_include_directories(bowling-sim PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
# Every game library; subcommands use what they need.
target_link_libraries(bowling-sim PRIVATE ${BOWLING_GAME_LIBRARIES})
find_package(nlohmann_json CONFIG REQUIRED)
target_link_libraries(bowling-sim PRIVATE nlohmann_json::nlohmann_json)
