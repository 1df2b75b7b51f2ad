# The level designers' authoring tables that stage-tool converts into map files.
bowling_fuzz(stage_tables "${CMAKE_CURRENT_LIST_DIR}/stage_tables_fuzz.cpp" DEPENDS stage)
