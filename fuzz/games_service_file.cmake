# The desktop games service's record file in the data folder.
bowling_fuzz(games_service_file "${CMAKE_CURRENT_LIST_DIR}/games_service_file_fuzz.cpp"
             DEPENDS platform_host platform_resources)
