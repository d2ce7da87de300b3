# The web's files: a lighter flavour of the baked art and music, in packs that come while the game runs
# (docs/performance.md). A desktop build's playtest plans the packs from the rooms.
if(THISTLEWICK_WEB_PRELOAD)
  return()
endif()
find_program(PNGQUANT pngquant REQUIRED)
find_program(SOX sox REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
cmake_path(GET THISTLEWICK_BAKED_ASSETS PARENT_PATH desktop_build)
set(THISTLEWICK_PACK_PLANNER ${desktop_build}/playtest
    CACHE FILEPATH "The playtest of the desktop build whose assets the web takes")

set(pack_list ${PROJECT_BINARY_DIR}/packs.txt)
add_custom_command(
  OUTPUT ${pack_list}
  COMMAND ${THISTLEWICK_PACK_PLANNER} packs > ${pack_list}.new
  COMMAND ${CMAKE_COMMAND} -E rename ${pack_list}.new ${pack_list}
  DEPENDS ${THISTLEWICK_PACK_PLANNER} ${THISTLEWICK_ASSETS}/art/sprites.txt
  COMMENT "Planning the packs"
  VERBATIM)
# The tool itself finds out which files have changed.
add_custom_target(packs ALL
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/web-packs ${THISTLEWICK_ASSETS} ${pack_list}
          ${PROJECT_BINARY_DIR}/flavour ${THISTLEWICK_SITE}
  DEPENDS ${pack_list} ${PROJECT_SOURCE_DIR}/tools/web-packs
  COMMENT "Making the packs"
  VERBATIM)

set(pack_loader ${PROJECT_SOURCE_DIR}/web/packs.js)
target_link_options(thistlewick PRIVATE --pre-js ${pack_loader} -sFORCE_FILESYSTEM=1)
set_property(TARGET thistlewick APPEND PROPERTY LINK_DEPENDS ${pack_loader})
