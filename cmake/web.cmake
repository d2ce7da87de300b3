# The game as a static site in ${THISTLEWICK_SITE}: the page, the program and its files.
set(THISTLEWICK_SITE ${PROJECT_BINARY_DIR}/site)
set(web ${PROJECT_SOURCE_DIR}/web)

# SDL's sound calls these functions of the runtime, which the link does not find by itself. They are named in a
# file, as a build command line would not keep their dollar signs.
file(WRITE ${PROJECT_BINARY_DIR}/library_functions.json [=[["$autoResumeAudioContext", "$dynCall"]]=])
set_target_properties(thistlewick PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${THISTLEWICK_SITE} SUFFIX .js)
# The page's script runs first; the page itself is web/shell.html.
set(page_script ${web}/page.js)
target_link_options(thistlewick PRIVATE
  "SHELL:--pre-js ${page_script}"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=128MB
  -sTOTAL_STACK=1MB
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_BINARY_DIR}/library_functions.json
  -sEXIT_RUNTIME=0)
set_property(TARGET thistlewick APPEND PROPERTY LINK_DEPENDS ${page_script})

# The packs of cmake/web_assets.cmake bring the files while the game runs; this loads them all before it starts.
option(THISTLEWICK_WEB_PRELOAD "Load all the game's files before it starts" OFF)
if(THISTLEWICK_WEB_PRELOAD)
  target_link_options(thistlewick PRIVATE
    "SHELL:--preload-file ${THISTLEWICK_ASSETS}/art@/assets/art"
    "SHELL:--preload-file ${THISTLEWICK_ASSETS}/audio@/assets/audio"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets/rooms@/assets/rooms"
    "--exclude-file=*.list")
else()
  # A site built before with everything loaded at once keeps that file, which the service worker would list and
  # fetch in full at its first visit.
  file(REMOVE ${THISTLEWICK_SITE}/thistlewick.data)
endif()

# The page, and the pictures on its cards.
add_custom_command(
  OUTPUT ${THISTLEWICK_SITE}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${web}/shell.html ${THISTLEWICK_SITE}/index.html
  DEPENDS ${web}/shell.html
  VERBATIM)
add_custom_command(
  OUTPUT ${THISTLEWICK_SITE}/pictures.css
  COMMAND ${CMAKE_COMMAND} -DART=${THISTLEWICK_ASSETS}/art -DSITE=${THISTLEWICK_SITE}
          -P ${PROJECT_SOURCE_DIR}/cmake/card_pictures.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/card_pictures.cmake ${THISTLEWICK_ASSETS}/art/sprites.txt
  VERBATIM)
add_custom_target(page ALL DEPENDS ${THISTLEWICK_SITE}/index.html ${THISTLEWICK_SITE}/pictures.css)

# More of the site, each part in a file of its own.
file(GLOB site_parts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/web_*.cmake)
foreach(part IN LISTS site_parts)
  include(${part})
endforeach()
