# The print path (printer layer and the print command) and the link label, used by the window
# and by the exporter's PDF output.
add_library(graduator_print STATIC
    ${CMAKE_CURRENT_LIST_DIR}/Printer.h ${CMAKE_CURRENT_LIST_DIR}/Printer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrintScale.h ${CMAKE_CURRENT_LIST_DIR}/PrintScale.cpp
)
target_include_directories(graduator_print PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(graduator_print PUBLIC engine Qt6::Gui Qt6::Widgets Qt6::PrintSupport)

add_library(graduator_urllabel STATIC
    ${CMAKE_CURRENT_LIST_DIR}/URLLabel.h ${CMAKE_CURRENT_LIST_DIR}/URLLabel.cpp
)
target_include_directories(graduator_urllabel PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(graduator_urllabel PUBLIC Qt6::Gui Qt6::Widgets)
