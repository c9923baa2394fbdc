find_package(Qt6 REQUIRED COMPONENTS Test)

# The main window, its option panel and the divisions field, headless.
graduator_add_test(WindowTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/FormGraduatorTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/SpinEditTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/WindowTestSupport.h
    LIBS graduator_ui test_main_widgets Qt6::Test)

# The application's failure handler, under the program's own application object.
graduator_add_test(FailureHandlerTest
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/FailureHandlerTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/FailureHandlerMain.cpp
    LIBS graduator_ui GTest::gtest Qt6::Test)

# The real program on a virtual X display, against the exporter's drawing of the same options.
if(TARGET graduator-export)
    add_test(NAME ProgramUnderXvfb
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/ProgramUnderXvfb.sh
                $<TARGET_FILE:graduator> $<TARGET_FILE:graduator-export>
                ${CMAKE_CURRENT_BINARY_DIR}/program-under-xvfb)
    set_tests_properties(ProgramUnderXvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
endif()

# The real program under a bounded, seeded run of random clicks, keys, typing and window sizes
# (GRADUATOR_RANDOM_SEED, GRADUATOR_RANDOM_EVENTS), then its start-up preview against the
# exporter's.
if(TARGET graduator-export)
    add_test(NAME RandomInputUnderXvfb
        COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/RandomInputUnderXvfb.sh
                $<TARGET_FILE:graduator> $<TARGET_FILE:graduator-export>
                ${CMAKE_CURRENT_BINARY_DIR}/random-input-under-xvfb)
    set_tests_properties(RandomInputUnderXvfb PROPERTIES
        LABELS "xvfb;hardening" SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
