# The tests that run threads, for the thread sanitizer. It needs a build of its own, so this program takes
# only the sources that those tests reach; the linker drops the functions that lead to the rest.
file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    engine/content/*.cpp engine/core/*.cpp engine/scene/*.cpp engine/task/*.cpp engine/world/*.cpp
    services/publisher/*.cpp tests/services/publisher/*.cpp)
list(APPEND sources engine/draw/picture.cpp engine/draw/rasteriser.cpp engine/draw/svg_root.cpp
    tests/engine/draw/rasteriser_test.cpp)
file(GLOB save_sources CONFIGURE_DEPENDS framework/save/*.cpp)
list(APPEND sources ${save_sources} framework/util/base64.cpp tests/framework/save_thread_test.cpp)
list(FILTER sources EXCLUDE REGEX "/services/publisher/(consent|update)/|/(action_list|pack_folder)\\.cpp$")

add_executable(thread_tests ${sources}
    framework/util/crypto_library.cpp framework/util/string_extension.cpp framework/util/time/date_time.cpp
    platform/files.cpp platform/send_async.cpp platform/desktop/curl_http.cpp
    platform/desktop/desktop_network.cpp platform/desktop/disk_files.cpp platform/desktop/temp_folder.cpp
    tests/support/fake_collector.cpp tests/support/faulty_files.cpp tests/support/loopback_server.cpp
    tests/support/main.cpp tests/support/publisher_test.cpp tests/thread_sanitizer.cpp)

find_package(GTest REQUIRED)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
target_include_directories(thread_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(thread_tests PRIVATE -ffunction-sections -fdata-sections)
target_link_options(thread_tests PRIVATE -Wl,--gc-sections)
target_link_libraries(thread_tests PRIVATE
    Boost::headers date::date fmt::fmt glm::glm GTest::gmock nlohmann_json::nlohmann_json spdlog::spdlog
    PkgConfig::Crypto PkgConfig::HttpServer PkgConfig::SDL PkgConfig::Uuid ${CMAKE_DL_LIBS})
target_include_directories(thread_tests PRIVATE ${Curl_INCLUDE_DIRS})
