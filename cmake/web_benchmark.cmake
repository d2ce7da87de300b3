# The benchmark of frames in the browser, a page of its own in build/web/benchmark. Built when asked for:
# benchmarks/browser/run.py does.
set(benchmark_site ${PROJECT_BINARY_DIR}/benchmark)
add_executable(browser_benchmark EXCLUDE_FROM_ALL
  ${PROJECT_SOURCE_DIR}/benchmarks/browser/browser_benchmark.cpp ${PROJECT_SOURCE_DIR}/tools/playtest/input_script.cpp)
target_include_directories(browser_benchmark PRIVATE ${PROJECT_SOURCE_DIR}/benchmarks ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(browser_benchmark PRIVATE app)
set_target_properties(browser_benchmark PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${benchmark_site} SUFFIX .js)
target_link_options(browser_benchmark PRIVATE
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/benchmark.js"
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=128MB
  -sTOTAL_STACK=1MB
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_BINARY_DIR}/library_functions.json
  -sEXIT_RUNTIME=0
  "SHELL:--preload-file ${THISTLEWICK_ASSETS}/art@/assets/art"
  "SHELL:--preload-file ${THISTLEWICK_ASSETS}/audio@/assets/audio"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets/rooms@/assets/rooms"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/tests/routes@/routes"
  "--exclude-file=*.list")
set_property(TARGET browser_benchmark APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/benchmark.js)
add_custom_command(TARGET browser_benchmark POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/benchmark.html ${benchmark_site}/index.html
  VERBATIM)
