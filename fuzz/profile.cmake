# The profile file reader: "/player.dat" bytes and cloud copies of the profile text.
bowling_fuzz(fuzz_profile_file profile_file.cpp DEPENDS profile services localization platform_host)
