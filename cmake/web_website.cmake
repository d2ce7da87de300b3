# What makes the web build a site that a phone can install and keep: the manifest, the icons drawn from the
# witch's own sprite, and the service worker with the list of every file of the site.
#
# Included by the web build, which puts the site in THISTLEWICK_SITE; the icon tool comes from the desktop build
# THISTLEWICK_HOST_BUILD. Run as a script (cmake -P) it writes the service worker.

if(CMAKE_SCRIPT_MODE_FILE)
  # Every file of the site but the worker itself, with the hash of its contents; the version is the hash of all.
  file(GLOB_RECURSE paths RELATIVE ${SITE} ${SITE}/*)
  list(REMOVE_ITEM paths service-worker.js)
  list(SORT paths)
  set(files "")
  foreach(path IN LISTS paths)
    file(SHA256 ${SITE}/${path} hash)
    string(SUBSTRING ${hash} 0 16 hash)
    set(when core)
    if(path MATCHES "${LATER}")
      set(when later)
    endif()
    string(APPEND files "  [\"${path}\", \"${hash}\", \"${when}\"],\n")
  endforeach()
  string(SHA256 version "${files}")
  string(SUBSTRING ${version} 0 16 version)
  file(READ ${TEMPLATE} worker)
  file(WRITE ${SITE}/service-worker.js.new
       "const VERSION = \"${version}\";\nconst FILES = [\n${files}];\n\n${worker}")
  file(RENAME ${SITE}/service-worker.js.new ${SITE}/service-worker.js)
  return()
endif()

set(THISTLEWICK_SITE_LATER "^packs/.*[.]pack$" CACHE STRING
    "The files of the site, as a regular expression on their paths, that come down only when the player needs them")

set(THISTLEWICK_HOST_BUILD ${PROJECT_SOURCE_DIR}/build CACHE PATH "The desktop build whose icon tool draws the icons")

set(web_dir ${PROJECT_SOURCE_DIR}/web)
set(icon_folder ${THISTLEWICK_SITE}/icons)
set(icon_sprite ${PROJECT_SOURCE_DIR}/assets/art/core/witch.svg witch_wins_s 0)
# Each icon: its file, the share of its side that the witch fills, and its size. A maskable icon may lose all
# but a circle of 80 % of its side, so she stands smaller on it.
set(icons "icon-192.png 0.8 192" "icon-512.png 0.8 512" "maskable-512.png 0.56 512" "apple-touch-icon.png 0.7 180")
set(icon_files "")
foreach(icon IN LISTS icons)
  separate_arguments(icon)
  list(GET icon 0 name)
  list(GET icon 1 share)
  list(GET icon 2 size)
  add_custom_command(OUTPUT ${icon_folder}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_folder}
    COMMAND ${THISTLEWICK_HOST_BUILD}/icon ${icon_sprite} ${web_dir}/icon_backdrop.svg ${share} ${size}
            ${icon_folder}/${name}
    DEPENDS ${THISTLEWICK_HOST_BUILD}/icon ${web_dir}/icon_backdrop.svg ${PROJECT_SOURCE_DIR}/assets/art/core/witch.svg
    COMMENT "Drawing the icon ${name}"
    VERBATIM)
  list(APPEND icon_files ${icon_folder}/${name})
endforeach()

configure_file(${web_dir}/manifest.webmanifest ${THISTLEWICK_SITE}/manifest.webmanifest COPYONLY)
configure_file(${web_dir}/offline.js ${THISTLEWICK_SITE}/offline.js COPYONLY)
add_custom_target(site_icons ALL DEPENDS ${icon_files})

# The list is made last, from whatever the other targets have put in the site by then.
add_custom_target(site_offline ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${THISTLEWICK_SITE} -DTEMPLATE=${web_dir}/service-worker.js
          "-DLATER=${THISTLEWICK_SITE_LATER}" -P ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Listing the site's files for the service worker"
  VERBATIM)
function(thistlewick_list_site_last)
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(apart ${target} EXCLUDE_FROM_ALL)
    if(NOT apart AND NOT target STREQUAL site_offline)
      add_dependencies(site_offline ${target})
    endif()
  endforeach()
endfunction()
cmake_language(DEFER CALL thistlewick_list_site_last)
