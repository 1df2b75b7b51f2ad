bowling_benchmark(match_bench "${CMAKE_CURRENT_LIST_DIR}/match_bench.cpp" DEPENDS match match_headless)
