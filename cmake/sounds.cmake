# The game's sounds: tools/make_sounds.cpp synthesises them as WAV files and
# tools/pack_sounds.cpp packs them into "sounds.dat" beside the program. Only
# the archive is needed at run time.
set(TAILWICK_SOUND_NAMES
    bark whine happy_yip eating drinking pawsteps panting sniff scratch_door yawn
    squeaky_toy door birds outdoor_steps tags_jingle potty walking meow purr hiss
    growl scuffle hairball crash chatter scratch_furniture litter crate can_open)
set(TAILWICK_SOUNDS_DIR ${CMAKE_BINARY_DIR}/sounds)
set(TAILWICK_SOUNDS_DAT ${TAILWICK_PROGRAM_DIR}/sounds.dat)
list(TRANSFORM TAILWICK_SOUND_NAMES PREPEND ${TAILWICK_SOUNDS_DIR}/ OUTPUT_VARIABLE TAILWICK_SOUND_FILES)
list(TRANSFORM TAILWICK_SOUND_FILES APPEND .wav)

if(CMAKE_CROSSCOMPILING)
  # The Windows build can't run its own tools, so both are built again for
  # the build machine from the few sources they need.
  find_program(TAILWICK_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
  set(host_dir ${CMAKE_BINARY_DIR}/host-tools)
  set(host_flags -std=c++20 -O2 -ffp-contract=off -Wall -Wextra -Werror -I${CMAKE_SOURCE_DIR}/src)
  set(file_sources ${CMAKE_SOURCE_DIR}/src/base/files.cpp ${CMAKE_SOURCE_DIR}/src/base/files_posix.cpp)
  set(make_sources ${CMAKE_SOURCE_DIR}/tools/make_sounds.cpp ${file_sources})
  set(pack_sources ${CMAKE_SOURCE_DIR}/tools/pack_sounds.cpp ${CMAKE_SOURCE_DIR}/src/sound/archive.cpp
                   ${CMAKE_SOURCE_DIR}/src/base/random.cpp ${file_sources})
  file(GLOB host_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/save/*.h
       ${CMAKE_SOURCE_DIR}/src/sound/*.h ${CMAKE_SOURCE_DIR}/src/base/random.h)
  add_custom_command(
    OUTPUT ${host_dir}/make_sounds
    COMMAND ${CMAKE_COMMAND} -E make_directory ${host_dir}
    COMMAND ${TAILWICK_HOST_CXX} ${host_flags} ${make_sources} -o ${host_dir}/make_sounds
    DEPENDS ${make_sources} ${host_headers}
    COMMENT "Building make_sounds for the build machine")
  add_custom_command(
    OUTPUT ${host_dir}/pack_sounds
    COMMAND ${CMAKE_COMMAND} -E make_directory ${host_dir}
    COMMAND ${TAILWICK_HOST_CXX} ${host_flags} ${pack_sources} -o ${host_dir}/pack_sounds
    DEPENDS ${pack_sources} ${host_headers}
    COMMENT "Building pack_sounds for the build machine")
  set(make_sounds_command ${host_dir}/make_sounds)
  set(pack_sounds_command ${host_dir}/pack_sounds)
else()
  set(make_sounds_command $<TARGET_FILE:make_sounds>)
  set(pack_sounds_command $<TARGET_FILE:pack_sounds>)
endif()

add_custom_command(
  OUTPUT ${TAILWICK_SOUND_FILES}
  COMMAND ${make_sounds_command} ${TAILWICK_SOUNDS_DIR}
  DEPENDS ${make_sounds_command}
  COMMENT "Making the game's sounds")
add_custom_command(
  OUTPUT ${TAILWICK_SOUNDS_DAT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TAILWICK_PROGRAM_DIR}
  COMMAND ${pack_sounds_command} ${TAILWICK_SOUNDS_DAT} ${TAILWICK_SOUND_FILES}
  DEPENDS ${pack_sounds_command} ${TAILWICK_SOUND_FILES}
  COMMENT "Packing sounds.dat")
add_custom_target(sounds_dat ALL DEPENDS ${TAILWICK_SOUNDS_DAT})

# The tests check the shipped sounds themselves, and read WAV files that sox
# wrote. Under Wine the build machine's files are on drive Z:.
if(TARGET tailwick_tests)
  add_dependencies(tailwick_tests sounds_dat)
  if(CMAKE_CROSSCOMPILING)
    set(drive "Z:")
  else()
    set(drive "")
  endif()
  target_compile_definitions(tailwick_tests PRIVATE
    TAILWICK_BUILT_SOUNDS_FOLDER="${drive}${TAILWICK_SOUNDS_DIR}"
    TAILWICK_BUILD_FOLDER="${drive}${TAILWICK_PROGRAM_DIR}"
    TAILWICK_SOUND_FIXTURES="${drive}${CMAKE_SOURCE_DIR}/tests/sound/fixtures")
endif()
