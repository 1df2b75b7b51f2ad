add_executable(bench_startup startup_bench.cpp)
