# A fling through the thousand stages of the real stage select, drawn at 720 x 1280: frame
# time, heap allocations per frame, objects made. Needs a display (xvfb-run) or SDL's
# offscreen driver.
add_executable(stage_select_bench "${CMAKE_CURRENT_LIST_DIR}/stage_select_bench.cpp")
target_link_libraries(stage_select_bench PRIVATE menus ui_framework platform_window platform_render content_ui)
