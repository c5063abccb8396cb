# What `cmake --install` puts under the prefix: the program, its content with the baked art beside it in
# share/taldorin-tanks (where the program looks first), and the desktop's entry and icon. The installed program is
# stripped of the debugging symbols that the build keeps for developers; TALDORIN_INSTALL_SYMBOLS keeps them.

include(GNUInstallDirs)

option(TALDORIN_INSTALL_SYMBOLS "Installs the program with its debugging symbols" OFF)
if(NOT TALDORIN_INSTALL_SYMBOLS)
    install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
endif()
install(TARGETS taldorin-tanks RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ ${TALDORIN_BAKED_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/taldorin-tanks)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/taldorin-tanks.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TALDORIN_BAKED_DIR}/pictures/ui/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
    RENAME taldorin-tanks.png)
