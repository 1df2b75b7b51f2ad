# Time to draw every UI picture at 1 and 2 pixels per layout unit (a window at the reference
# size and at twice it), by family, and the menu backdrop alone.
bowling_benchmark(ui_art_bench "${CMAKE_CURRENT_LIST_DIR}/ui_art_bench.cpp" DEPENDS content_ui)
