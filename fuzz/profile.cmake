# The profile file reader: "/player.dat" bytes and cloud copies of the profile text.
bowling_fuzz(fuzz_profile_file profile_file.cpp DEPENDS profile services localization platform_host)
# The host's texts through the bridge's five entry points (they land in the profile and
# the game-wide state).
bowling_fuzz(fuzz_profile_bridge_texts profile_bridge_texts.cpp
             DEPENDS services profile localization platform_host platform_resources)
