bowling_benchmark(physics_feel "${CMAKE_CURRENT_LIST_DIR}/physics_feel.cpp" DEPENDS lane content_lane platform_physics)
