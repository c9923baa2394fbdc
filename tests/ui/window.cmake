find_package(Qt6 REQUIRED COMPONENTS Test)

# The main window, its option panel and the divisions field, headless.
graduator_add_test(WindowTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/FormGraduatorTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/SpinEditTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/WindowTestSupport.h
            ${CMAKE_CURRENT_LIST_DIR}/WindowTestSupport.cpp
    LIBS graduator_ui test_main_widgets Qt6::Test)
