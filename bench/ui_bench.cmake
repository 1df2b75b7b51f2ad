# The UI's cost per frame: the main menu at 720 x 1280 (layout, paint, draw commands and,
# under xvfb-run, the GL time it adds) and a layout pass of 1,000 elements.
# The menu's pictures come from the game's UI art when the build has it.
set(ui_bench_has_art OFF)
file(GLOB ui_art_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/content/ui/*.cpp")
foreach(source IN LISTS ui_art_sources)
  file(STRINGS "${source}" defines_register_all REGEX "UiArt::registerAll")
  if(defines_register_all)
    set(ui_bench_has_art ON)
  endif()
endforeach()
bowling_benchmark(ui_bench "${CMAKE_CURRENT_LIST_DIR}/ui_bench.cpp"
                  DEPENDS platform_window platform_render platform_ui ui_framework content_ui)
target_compile_definitions(ui_bench PRIVATE BOWLING_UI_ART=$<BOOL:${ui_bench_has_art}>)
