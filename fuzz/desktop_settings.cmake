bowling_fuzz(desktop_settings "${CMAKE_CURRENT_SOURCE_DIR}/desktop_settings_fuzz.cpp" DEPENDS platform_window)
