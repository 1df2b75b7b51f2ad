# The command lines of the game and of bowling-sim's match.
bowling_fuzz(command_line "${CMAKE_CURRENT_LIST_DIR}/command_line_fuzz.cpp" DEPENDS profile)
target_sources(command_line PRIVATE "${CMAKE_SOURCE_DIR}/src/app/sim/match_options.cpp" "${CMAKE_SOURCE_DIR}/src/app/sim/whole_number.cpp"
                                    "${CMAKE_SOURCE_DIR}/src/app/window/app_options.cpp")
target_include_directories(command_line PRIVATE "${CMAKE_SOURCE_DIR}/src/app")
