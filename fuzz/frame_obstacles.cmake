# Obstacles built from frame files and run in the physics world.
bowling_fuzz(frame_obstacles "${CMAKE_CURRENT_LIST_DIR}/frame_obstacles_fuzz.cpp" DEPENDS stage platform_physics)
