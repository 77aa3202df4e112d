find_package(benchmark REQUIRED)

# Nothing refers to a benchmark: it registers itself, so the whole library is linked.
snug_layer(benchmarks FOLDERS tools/bench ON tools benchmark::benchmark)
target_link_libraries(benchmarks PRIVATE PkgConfig::GLES)

add_executable(bench tools/bench/main.cpp)
target_link_libraries(bench PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,benchmarks>)

# Launching is measured from outside, against the least SDL and GL program, with a probe preloaded into both.
pkg_check_modules(BareSdl REQUIRED IMPORTED_TARGET sdl2)
add_executable(bare_window tools/launch/bare_window.cpp)
target_link_libraries(bare_window PRIVATE PkgConfig::BareSdl PkgConfig::GLES)
add_library(swap_probe MODULE tools/launch/swap_probe.cpp)
target_link_libraries(swap_probe PRIVATE PkgConfig::BareSdl)
set_target_properties(swap_probe PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
add_dependencies(bench snug playtest bare_window swap_probe)
