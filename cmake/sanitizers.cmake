# Developer builds that look for memory faults and undefined behaviour. Both instrument
# the whole build (every library, test and tool), not only the fuzz harnesses, so a fault
# in a reader is caught where it happens and libFuzzer sees the readers' branches.
#
#   -DBOWLING_SANITIZE=ON    ASan + UBSan over everything; g++ 12 or clang 16. The test
#                            suite runs under it as usual (ctest).
#   -DBOWLING_LIBFUZZER=ON   the same, plus libFuzzer coverage in every library; the fuzz
#                            targets become libFuzzer programs. Needs clang 16
#                            (bash scripts/setup.sh --sanitizers; CXX=clang++-16).
#
# Leaks reported inside third-party libraries (Mesa, dbus) are suppressed by
# cmake/sanitizer_suppressions.txt; every program carries its path (sanitizer_defaults.cpp),
# so no environment variable is needed to run the suite.
option(BOWLING_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(BOWLING_LIBFUZZER "Build the fuzz targets with libFuzzer, the libraries instrumented (clang 16)" OFF)

if(BOWLING_LIBFUZZER)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "BOWLING_LIBFUZZER needs clang 16 or newer (found ${CMAKE_CXX_COMPILER_ID} "
                        "${CMAKE_CXX_COMPILER_VERSION}): bash scripts/setup.sh --sanitizers, then configure "
                        "with CXX=clang++-16")
  endif()
  set(BOWLING_SANITIZE ON)
endif()

if(BOWLING_SANITIZE)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "clang ${CMAKE_CXX_COMPILER_VERSION} cannot compile the game; use clang 16 "
                        "(bash scripts/setup.sh --sanitizers; CXX=clang++-16) or g++ 12")
  endif()
  # float-cast-overflow is named on its own: g++ leaves it out of "undefined". A finding
  # stops the program, so a test or fuzz run cannot pass over it.
  set(BOWLING_SANITIZER_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                              -fno-omit-frame-pointer)
  add_compile_options(${BOWLING_SANITIZER_FLAGS})
  add_link_options(${BOWLING_SANITIZER_FLAGS})
  if(BOWLING_LIBFUZZER)
    # Coverage for libFuzzer in every object; only the fuzz targets link its main().
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()

  add_library(sanitizer_defaults OBJECT "${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp")
  target_compile_definitions(sanitizer_defaults PRIVATE
    BOWLING_SANITIZER_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/sanitizer_suppressions.txt")
  # Every target made after this line links the defaults (the executables take them in).
  link_libraries(sanitizer_defaults)
endif()
