find_package(benchmark REQUIRED)

# Nothing refers to a benchmark: it registers itself, so the whole library is linked.
snug_layer(benchmarks FOLDERS tools/bench ON app benchmark::benchmark)
target_link_libraries(benchmarks PRIVATE PkgConfig::GLES)

add_executable(bench tools/bench/main.cpp)
target_link_libraries(bench PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,benchmarks>)
