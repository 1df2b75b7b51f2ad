bowling_fuzz(lane_tables "${CMAKE_CURRENT_LIST_DIR}/lane_tables_fuzz.cpp" DEPENDS lane)
