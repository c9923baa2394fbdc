# The main window, its controls and the application object, shared by the program and its tests.
qt_add_library(graduator_ui STATIC
    ${CMAKE_CURRENT_LIST_DIR}/fGraduator.h ${CMAKE_CURRENT_LIST_DIR}/fGraduator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FailureReporter.h ${CMAKE_CURRENT_LIST_DIR}/FailureReporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraduatorApplication.h ${CMAKE_CURRENT_LIST_DIR}/GraduatorApplication.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PaintBox.h ${CMAKE_CURRENT_LIST_DIR}/PaintBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RadioGroup.h ${CMAKE_CURRENT_LIST_DIR}/RadioGroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpinEdit.h ${CMAKE_CURRENT_LIST_DIR}/SpinEdit.cpp
)
target_include_directories(graduator_ui PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(graduator_ui PUBLIC engine graduator_print graduator_urllabel Qt6::Widgets)

# The icon and the glyphs travel inside the program.
set(graduator_resources ${CMAKE_CURRENT_LIST_DIR}/resources)
qt_add_resources(graduator_ui graduator_images
    PREFIX /graduator
    BASE ${graduator_resources}
    FILES
        ${graduator_resources}/icon-32.png
        ${graduator_resources}/icon-256.png
        ${graduator_resources}/font-glyph.xpm
        ${graduator_resources}/print-glyph.xpm
)

qt_add_executable(graduator ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(graduator PRIVATE graduator_ui)

# Desktop integration: the program, its menu entry and its icon in the hicolor theme.
include(GNUInstallDirs)
install(TARGETS graduator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${graduator_resources}/graduator.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${graduator_resources}/icon-32.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME graduator.png)
install(FILES ${graduator_resources}/icon-256.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME graduator.png)
install(FILES ${graduator_resources}/graduator.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
