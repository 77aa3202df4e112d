# `cmake --install BUILD [--prefix DIR]`: the game, its content and packs, a desktop entry, the icon and the
# notices. The game finds its data folder from its own folder, so the prefix can be moved afterwards.
include(GNUInstallDirs)

set(SNUG_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/snug)
file(RELATIVE_PATH installed_data ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/snug)
set_source_files_properties(${PROJECT_SOURCE_DIR}/engine/content/pack_folder.cpp PROPERTIES
    COMPILE_DEFINITIONS SNUG_INSTALLED_DATA="${installed_data}")

install(TARGETS snug RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY content/ DESTINATION ${SNUG_DATA_DESTINATION}/content)
install(DIRECTORY ${PROJECT_BINARY_DIR}/packs/ DESTINATION ${SNUG_DATA_DESTINATION}/packs)

install(FILES app/snug.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES content/art/app_icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME snug.svg)
install(FILES README.md NOTICES.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/snug)
# The pages and the pictures that the README links to, at the places its links give.
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/snug/docs)
