# UI scripts given to `bowling --script` and `bowling-sim ui --script`.
bowling_fuzz(ui_script "${CMAKE_CURRENT_LIST_DIR}/ui_script_fuzz.cpp" DEPENDS ui_framework)
