bowling_fuzz(stage_map_file "${CMAKE_CURRENT_SOURCE_DIR}/stage_map_file_fuzz.cpp" DEPENDS stage)
