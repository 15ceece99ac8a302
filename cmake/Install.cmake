# `cmake --install` lays the game out in the usual way under the prefix: the game and its tools
# in bin/, the assets in share/hedgehop/ (where the game looks, from bin/), a .desktop entry, and
# the icon, drawn by hedgehop-icon during the build.
set(HEDGEHOP_ICON_SIZES 48 128 256)
set(HEDGEHOP_ICONS)
foreach(size ${HEDGEHOP_ICON_SIZES})
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/hedgehop.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND hedgehop-icon ${size} ${icon}
    DEPENDS hedgehop-icon
    COMMENT "Drawing the ${size}x${size} icon")
  list(APPEND HEDGEHOP_ICONS ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(hedgehop_icons ALL DEPENDS ${HEDGEHOP_ICONS})

install(TARGETS hedgehop ${HEDGEHOP_INSTALLED_TOOLS} RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/hedgehop)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/hedgehop.desktop DESTINATION share/applications)
