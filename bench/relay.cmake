# The versus relay under load: added latency per message, rooms served at once with
# every match checked, memory per room. Runs the real bowling-relay as a child process.
add_executable(relay_bench "${CMAKE_CURRENT_LIST_DIR}/relay_bench.cpp")
target_link_libraries(relay_bench PRIVATE platform_host platform_net)
target_compile_definitions(relay_bench PRIVATE BOWLING_RELAY_EXE="$<TARGET_FILE:bowling-relay>")
add_dependencies(relay_bench bowling-relay)
