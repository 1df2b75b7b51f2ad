# Versus: the opponent's throw records, the relay's protocol decoders, the relay server
# against a client sending anything, and the game's link against a relay sending anything.
bowling_fuzz(fuzz_throw_record throw_record_fuzz.cpp DEPENDS versus)
bowling_fuzz(fuzz_relay_protocol relay_protocol_fuzz.cpp DEPENDS platform_host)
bowling_fuzz(fuzz_relay_server relay_server_fuzz.cpp DEPENDS platform_host platform_net)
bowling_fuzz(fuzz_relay_client relay_client_fuzz.cpp DEPENDS platform_host platform_net)
