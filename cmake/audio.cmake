# Bakes every tune and effect of assets/audio into ${THISTLEWICK_ASSETS}/audio.
set(audio_folder ${PROJECT_SOURCE_DIR}/assets/audio)
set(audio_baker ${PROJECT_SOURCE_DIR}/tools/bake/audio)
file(GLOB audio_sources CONFIGURE_DEPENDS RELATIVE ${audio_folder}
     ${audio_folder}/music/*.abc ${audio_folder}/effects/*.sfx)

set(baked_audio)
foreach(source IN LISTS audio_sources)
  cmake_path(REPLACE_EXTENSION source .ogg OUTPUT_VARIABLE name)
  set(baked ${THISTLEWICK_ASSETS}/audio/${name})
  add_custom_command(
    OUTPUT ${baked}
    COMMAND ${audio_baker} ${audio_folder}/${source} ${baked}
    DEPENDS ${audio_baker} ${audio_folder}/${source}
    COMMENT "Baking ${source}"
    VERBATIM)
  list(APPEND baked_audio ${baked})
endforeach()

# The game takes every file that it finds there, so a sound must not outlive its source.
file(GLOB_RECURSE orphans ${THISTLEWICK_ASSETS}/audio/*.ogg)
list(REMOVE_ITEM orphans ${baked_audio})
if(orphans)
  file(REMOVE ${orphans})
endif()

add_custom_target(audio ALL DEPENDS ${baked_audio})
