bowling_benchmark(autoplay_bench "${CMAKE_CURRENT_LIST_DIR}/autoplay_bench.cpp" DEPENDS lane_scene)
