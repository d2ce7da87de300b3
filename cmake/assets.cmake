# The folder "assets" beside the programs: baked art, baked sound and a link to the rooms.
set(THISTLEWICK_ASSETS ${PROJECT_BINARY_DIR}/assets)

# The web takes those that a desktop build has baked.
if(EMSCRIPTEN)
  if(NOT THISTLEWICK_BAKED_ASSETS)
    message(FATAL_ERROR "The web build takes the assets that a desktop build has baked: set THISTLEWICK_BAKED_ASSETS")
  endif()
  set(THISTLEWICK_ASSETS ${THISTLEWICK_BAKED_ASSETS})
  add_custom_target(assets)
  return()
endif()

pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
file(GLOB bake_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/*.cpp)
add_executable(bake ${bake_sources})
target_include_directories(bake PRIVATE ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(bake PRIVATE engine PkgConfig::RSVG Threads::Threads)
# The icons that a phone shows for the game, drawn from its sprites.
add_executable(icon tools/bake/icon/main.cpp tools/bake/cel.cpp tools/bake/curve.cpp tools/bake/drawing.cpp)
target_include_directories(icon PRIVATE ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(icon PRIVATE engine PkgConfig::RSVG)

add_custom_target(assets ALL)
if(THISTLEWICK_BAKED_ASSETS)
  file(CREATE_LINK ${THISTLEWICK_BAKED_ASSETS} ${THISTLEWICK_ASSETS} SYMBOLIC)
  return()
endif()

file(MAKE_DIRECTORY ${THISTLEWICK_ASSETS})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/rooms ${THISTLEWICK_ASSETS}/rooms SYMBOLIC)
# The bake finds out by itself which drawings have changed.
add_custom_target(art
  COMMAND bake ${PROJECT_SOURCE_DIR}/assets/art ${THISTLEWICK_ASSETS}/art
  COMMENT "Baking the art"
  VERBATIM)
include(cmake/audio.cmake)
add_dependencies(assets art audio)
