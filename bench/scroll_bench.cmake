# A frame of the stage select's 1000-row scroll list: ms per frame, objects created, heap
# allocations per frame. Headless; the painted variant uses the text layer's fonts.
bowling_benchmark(scroll_bench "${CMAKE_CURRENT_LIST_DIR}/scroll_bench.cpp" DEPENDS ui_framework)
