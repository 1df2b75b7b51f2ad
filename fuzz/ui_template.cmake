# The UI template reader (assets/Prefab/...), and what it builds.
bowling_fuzz(ui_template "${CMAKE_CURRENT_LIST_DIR}/ui_template_fuzz.cpp" DEPENDS platform_ui platform_scene)
