# The link label, the print path with printers of any resolution and a real PDF, and one
# print through a CUPS spooler.
find_package(Qt6 REQUIRED COMPONENTS Test)

graduator_add_test(URLLabelTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/URLLabelTest.cpp
    LIBS graduator_urllabel test_main_widgets Qt6::Test)

add_library(print_measure STATIC ${CMAKE_CURRENT_LIST_DIR}/PrintMeasure.cpp)
target_include_directories(print_measure PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(print_measure PUBLIC Qt6::Gui)

graduator_add_test(PrintTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/PrintTest.cpp ${CMAKE_CURRENT_LIST_DIR}/PrintTestPrinter.h
    LIBS graduator_print print_measure test_main_widgets)

add_executable(PrintSpoolerCheck ${CMAKE_CURRENT_LIST_DIR}/PrintSpoolerCheck.cpp)
target_link_libraries(PrintSpoolerCheck PRIVATE graduator_print print_measure)

add_test(NAME PrintSpoolerTest
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/PrintSpoolerTest.sh $<TARGET_FILE:PrintSpoolerCheck>)
set_tests_properties(PrintSpoolerTest PROPERTIES
    SKIP_RETURN_CODE 77
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
