# The scripted rolls of the headless match.
bowling_fuzz(roll_script "${CMAKE_CURRENT_LIST_DIR}/roll_script_fuzz.cpp" DEPENDS match_headless)
