# Qt Test programs that drive the real windows, headless (offscreen platform).
# Included by the top CMakeLists.txt when the desktop program is built; used
# by tests/criteria_window and tests/summary_window.

# QtTest's totals line of a run in which something skipped and nothing
# failed: CTest shows that program as skipped. A bare "SKIP   :" would also
# match a run in which another function failed, and CTest would report that
# failure as a skip.
set(CLOSEOUT_QTEST_SKIPPED "Totals: [0-9]+ passed, 0 failed, [1-9][0-9]* skipped")

set(CLOSEOUT_GUI_TEST_ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# closeout_gui_test_properties(TEST): what every run of a Qt Test program
# gets from CTest; further variables go on with
# set_property(TEST ... APPEND PROPERTY ENVIRONMENT ...).
function(closeout_gui_test_properties test)
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "${CLOSEOUT_GUI_TEST_ENVIRONMENT}"
    LABELS gui
    TIMEOUT 120
    SKIP_REGULAR_EXPRESSION "${CLOSEOUT_QTEST_SKIPPED}")
endfunction()

# closeout_add_gui_test(NAME SOURCE [LIBRARIES...]): one test program per
# unit, registered with CTest under the "gui" label.
function(closeout_add_gui_test name source)
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} closeout_test_support Qt6::Test closeout_warnings)
  add_test(NAME ${name} COMMAND ${name})
  closeout_gui_test_properties(${name})
endfunction()
