# bowling_content_version(TARGET NAME FILES...): a generated header
# "content_version/NAME.h" for TARGET with
#   constexpr std::uint32_t NAME_CONTENT_VERSION = 0x...;
# a digest of FILES (the code that makes some content). What the game keeps in its
# cache under that version is made again as soon as any of that code changes, with
# nobody having to remember to bump a number.
set(BOWLING_CONTENT_VERSION_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/content_version_header.cmake")

function(bowling_content_version target name)
  set(header "${CMAKE_BINARY_DIR}/generated/content_version/${name}.h")
  add_custom_command(
    OUTPUT "${header}"
    COMMAND "${CMAKE_COMMAND}" "-DOUTPUT=${header}" "-DNAME=${name}" "-DFILES=${ARGN}"
            -P "${BOWLING_CONTENT_VERSION_SCRIPT}"
    DEPENDS ${ARGN} "${BOWLING_CONTENT_VERSION_SCRIPT}"
    COMMENT "Content version of ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE "${header}")
  target_include_directories(${target} PRIVATE "${CMAKE_BINARY_DIR}/generated")
endfunction()
