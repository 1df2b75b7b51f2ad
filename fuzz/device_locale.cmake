# The locale variables of the environment.
bowling_fuzz(device_locale "${CMAKE_CURRENT_LIST_DIR}/device_locale_fuzz.cpp" DEPENDS platform_host)
