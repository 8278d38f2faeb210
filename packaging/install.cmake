# The program finds its application folder from its own location, so any prefix will do.
install(TARGETS numberpond DESTINATION bin)
install(DIRECTORY ${APP_FOLDER}/ DESTINATION share/numberpond MESSAGE_NEVER)
install(FILES content/art/pip/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME numberpond.svg)

# The desktop entry names the prefix, which is known only when installing.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/numberpond.desktop.in\" \"${CMAKE_BINARY_DIR}/numberpond.desktop\")")
install(FILES ${CMAKE_BINARY_DIR}/numberpond.desktop DESTINATION share/applications)

set(licences share/doc/numberpond/licences)
install(FILES ${APP_FOLDER}/pictures/LICENSE.txt DESTINATION ${licences} RENAME picture-pack.txt)
foreach(package fonts-sil-andika libcairo2 libopus0 libopusfile0 libpango-1.0-0 libpugixml1v5 librsvg2-2 libsdl2-2.0-0)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION ${licences} RENAME ${package}.txt OPTIONAL)
endforeach()
