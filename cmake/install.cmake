# The game looks for its data beside its own file, so both go into one folder, and a link into bin/.

include(GNUInstallDirs)
set(game_folder lib/kavo)

install(TARGETS kavo DESTINATION ${game_folder})
install(DIRECTORY ${PROJECT_BINARY_DIR}/data DESTINATION ${game_folder})

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/launcher)
file(CREATE_LINK ../${game_folder}/kavo ${PROJECT_BINARY_DIR}/launcher/kavo SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/launcher/kavo DESTINATION bin)

# The menu starts the game by its full path, since a prefix's bin/ need not be on the PATH. The prefix is known only
# when installing, as cmake --install can be given another.
install(CODE "set(entry_template [[${PROJECT_SOURCE_DIR}/packaging/kavo.desktop]])
    set(entry_file [[${PROJECT_BINARY_DIR}/launcher/kavo.desktop]])")
install(CODE [[
    file(READ "${entry_template}" entry)
    string(REPLACE "Exec=kavo" "Exec=\"${CMAKE_INSTALL_PREFIX}/bin/kavo\"" entry "${entry}")
    file(WRITE "${entry_file}" "${entry}")
]])
install(FILES ${PROJECT_BINARY_DIR}/launcher/kavo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kavo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
