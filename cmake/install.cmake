# The game looks for its data beside its own file, so both go into one folder, and a link into bin/.

include(GNUInstallDirs)
set(game_folder lib/kavo)

install(TARGETS kavo DESTINATION ${game_folder})
install(DIRECTORY ${PROJECT_BINARY_DIR}/data DESTINATION ${game_folder})

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/launcher)
file(CREATE_LINK ../${game_folder}/kavo ${PROJECT_BINARY_DIR}/launcher/kavo SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/launcher/kavo DESTINATION bin)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/kavo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kavo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
