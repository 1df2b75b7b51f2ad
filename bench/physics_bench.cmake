find_package(PkgConfig REQUIRED)
pkg_check_modules(BULLET_BENCH REQUIRED IMPORTED_TARGET bullet)
bowling_benchmark(physics_bench "${CMAKE_CURRENT_LIST_DIR}/physics_bench.cpp"
  DEPENDS lane content_lane platform_physics platform_scene PkgConfig::BULLET_BENCH)
