bowling_fuzz(practice_record "${CMAKE_CURRENT_SOURCE_DIR}/practice_record_fuzz.cpp" DEPENDS profile)
