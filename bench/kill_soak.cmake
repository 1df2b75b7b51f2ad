# The kill soak: autoplay matches with random SIGKILLs in one data folder (a program
# that prints figures, not a test: a thousand matches take about twenty minutes).
add_executable(kill_soak "${CMAKE_CURRENT_LIST_DIR}/kill_soak.cpp")
target_link_libraries(kill_soak PRIVATE match profile platform_resources platform_core)
target_compile_definitions(kill_soak PRIVATE BOWLING_SIM="$<TARGET_FILE:bowling-sim>")
add_dependencies(kill_soak bowling-sim)
