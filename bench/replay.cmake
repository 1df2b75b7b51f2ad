# What recording a throw for its replay costs beside the physics step it follows.
bowling_benchmark(replay_bench "${CMAKE_CURRENT_LIST_DIR}/replay_bench.cpp" DEPENDS lane_replay lane_scene lane)
