# The editor, its icon, and what tells the desktop and the bus about it.
include(GNUInstallDirs)

install(TARGETS varno varno-ja)
install(FILES res/icons/varno.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Both files name the executable, whose folder is known only when `cmake --install --prefix` runs.
install(CODE "
  set(bindir \"${CMAKE_INSTALL_BINDIR}\")
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX OUTPUT_VARIABLE prefix)
  cmake_path(ABSOLUTE_PATH bindir BASE_DIRECTORY \"\${prefix}\")
  foreach(name varno.desktop varno-ja.desktop VARNO.AUTOINT.service)
    configure_file(\"${PROJECT_SOURCE_DIR}/res/desktop/\${name}.in\" \"${PROJECT_BINARY_DIR}/\${name}\" @ONLY)
  endforeach()")
install(FILES ${PROJECT_BINARY_DIR}/varno.desktop ${PROJECT_BINARY_DIR}/varno-ja.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/VARNO.AUTOINT.service
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/services)
