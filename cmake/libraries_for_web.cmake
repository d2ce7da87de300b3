# SDL2, SDL2_image, SDL2_mixer and pugixml built for the web from Debian's source packages, once, under the
# names that the desktop build finds them by.
set(THISTLEWICK_WEB_DEPS ${PROJECT_BINARY_DIR}/deps CACHE PATH "The libraries built for the web")
if(NOT EXISTS ${THISTLEWICK_WEB_DEPS}/built)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/build-web-deps ${THISTLEWICK_WEB_DEPS}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${THISTLEWICK_WEB_DEPS})

find_package(pugixml REQUIRED CONFIG)

add_library(PkgConfig::SDL INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL INTERFACE ${THISTLEWICK_WEB_DEPS}/include/SDL2)
foreach(library SDL2_mixer SDL2_image SDL2)
  target_link_libraries(PkgConfig::SDL INTERFACE ${THISTLEWICK_WEB_DEPS}/lib/lib${library}.a)
endforeach()

add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE ${THISTLEWICK_WEB_DEPS}/include)
