# bowling: the game in a window.
file(GLOB window_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/window/*.cpp")
add_executable(bowling ${window_sources})
target_include_directories(bowling PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_link_libraries(bowling PRIVATE ${BOWLING_GAME_LIBRARIES})

# `cmake --install build [--prefix DIR]`: the game as a desktop application, with its
# shipped data beside it (found from the program's own place), a launcher entry and an icon.
include(GNUInstallDirs)
install(TARGETS bowling RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/bowling/assets"
        PATTERN "authoring" EXCLUDE)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/bowling.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_BINARY_DIR}/bowling.png" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
