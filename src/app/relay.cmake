# bowling-relay: the versus relay server (rooms by invitation code).
add_executable(bowling-relay "${CMAKE_CURRENT_SOURCE_DIR}/relay/relay_main.cpp"
                             "${CMAKE_CURRENT_SOURCE_DIR}/relay/relay_options.cpp")
target_include_directories(bowling-relay PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(bowling-relay PRIVATE platform_host platform_net)
