# The in-game screen's cost over the dressed ten-pin lane at 720 x 1280: milliseconds per
# frame (CPU paint of the UI and the whole frame to glFinish) and draw calls, with and
# without the HUD. Needs a display (run under xvfb-run) or SDL's offscreen driver.
add_executable(hud_bench "${CMAKE_CURRENT_LIST_DIR}/hud_bench.cpp")
target_link_libraries(hud_bench PRIVATE hud menus ui_framework platform_window platform_render content_art content_ui)
