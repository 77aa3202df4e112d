# The installed art and fonts, unpacked beside the programs' folder: see engine/content/pack_folder.h.
find_program(NODE NAMES node nodejs REQUIRED)
add_custom_command(
    OUTPUT packs.stamp
    COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tools/packs/unpack.mjs ${PROJECT_SOURCE_DIR}/node_modules packs
    COMMAND ${CMAKE_COMMAND} -E touch packs.stamp
    DEPENDS tools/packs/unpack.mjs package-lock.json
    COMMENT "Unpacking the art and the fonts")
add_custom_target(unpack DEPENDS packs.stamp)
