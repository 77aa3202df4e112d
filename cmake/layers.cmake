# snug_layer(<target> FOLDERS <folder>... [ON <layer>...])
#
# Builds the folders as one library that stands on the given layers. The source root is on no include
# path: each layer exports a directory of links to its own folders, so an include that points the wrong
# way doesn't compile. Files named main.cpp are left to their executables.
function(snug_layer target)
    cmake_parse_arguments(layer "" "" "FOLDERS;ON" ${ARGN})
    set(exported ${PROJECT_BINARY_DIR}/layers/${target})
    set(sources "")
    foreach(folder ${layer_FOLDERS})
        get_filename_component(parent ${exported}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${exported}/${folder} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/layers/empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${exported})
    target_link_libraries(${target} PUBLIC ${layer_ON})
endfunction()
