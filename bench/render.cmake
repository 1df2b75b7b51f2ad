# Frame time and draw calls of the dressed lane at 720 x 1280, start-up to the first frame,
# peak memory. Needs a display (run under xvfb-run) or SDL's offscreen driver.
bowling_benchmark(render_bench "${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp" DEPENDS platform_window platform_render content_art)
