bowling_fuzz(temp_data "${CMAKE_CURRENT_SOURCE_DIR}/temp_data_fuzz.cpp" DEPENDS match)
