# A resume snapshot applied to a match: the rules a snapshot must keep, then the match
# resumed from it.
bowling_fuzz(match_snapshot "${CMAKE_CURRENT_LIST_DIR}/match_snapshot_fuzz.cpp" DEPENDS match match_headless)
