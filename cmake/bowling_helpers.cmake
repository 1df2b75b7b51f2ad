# bowling_library(NAME DEPENDS ...): a static library of every .cpp in the calling folder.
# Headers are included by their path under src/ ("platform/core/time.h").
function(bowling_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY BOWLING_GAME_LIBRARIES ${name})
endfunction()

# bowling_test(NAME DEPENDS ...): one GoogleTest program of every .cpp in the calling
# folder, registered with CTest test by test.
include(GoogleTest)
function(bowling_test name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${sources} "${CMAKE_SOURCE_DIR}/tests/support/fresh_data_folder.cpp")
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} platform_resources GTest::gtest_main GTest::gmock)
  # Shared test helpers as "support/...".
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE
    BOWLING_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT
      "BOWLING_ASSETS=${CMAKE_SOURCE_DIR}/assets")
endfunction()
