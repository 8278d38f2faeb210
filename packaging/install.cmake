# The program finds its application folder from its own location, so any prefix will do.
# Desktops find the entry, its icon and its description by the app's id.
set(APP_ID org.numberpond.numberpond)
install(TARGETS numberpond DESTINATION bin)
install(DIRECTORY ${APP_FOLDER}/ DESTINATION share/numberpond MESSAGE_NEVER)

# The icon, as drawn and in the sizes that desktops look for first.
set(icon ${PROJECT_SOURCE_DIR}/content/art/pip/icon.svg)
install(FILES ${icon} DESTINATION share/icons/hicolor/scalable/apps RENAME ${APP_ID}.svg)
foreach(size 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}/${APP_ID}.png)
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
        COMMAND rsvg-convert --width ${size} --height ${size} --output ${png} ${icon}
        DEPENDS ${icon})
    list(APPEND icons ${png})
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})
configure_file(${CMAKE_CURRENT_LIST_DIR}/app.metainfo.xml ${CMAKE_BINARY_DIR}/${APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The desktop entry names the prefix, which is known only when installing.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    set(APP_ID ${APP_ID})
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/app.desktop.in\" \"${CMAKE_BINARY_DIR}/${APP_ID}.desktop\")")
install(FILES ${CMAKE_BINARY_DIR}/${APP_ID}.desktop DESTINATION share/applications)

set(licences share/doc/numberpond/licences)
install(FILES ${APP_FOLDER}/pictures/LICENSE.txt DESTINATION ${licences} RENAME picture-pack.txt)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/voice.txt DESTINATION ${licences})
foreach(package fonts-sil-andika libcairo2 libopus0 libopusfile0 libpango-1.0-0 libpugixml1v5 librsvg2-2 libsdl2-2.0-0)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION ${licences} RENAME ${package}.txt OPTIONAL)
endforeach()
