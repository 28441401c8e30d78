# Qt Test programs that drive the real windows, headless (offscreen platform).
# Included by the top CMakeLists.txt when the desktop program is built; used
# by tests/criteria_window and tests/summary_window.

# QtTest's totals line of a run in which something skipped and nothing
# failed: CTest shows that program as skipped. A bare "SKIP   :" would also
# match a run in which another function failed, and CTest would report that
# failure as a skip.
set(CLOSEOUT_QTEST_SKIPPED "Totals: [0-9]+ passed, 0 failed, [1-9][0-9]* skipped")

# Widths of text are measured at 96 dpi in the DejaVu fonts, so the tests see
# those fonts alone, whatever else this machine has or prefers. Without them
# (Debian: fonts-dejavu-core) the caption test skips and says so.
find_path(CLOSEOUT_DEJAVU_FONT_DIR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
set(CLOSEOUT_GUI_TEST_ENVIRONMENT QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96)
if(CLOSEOUT_DEJAVU_FONT_DIR AND EXISTS /etc/fonts/fonts.conf)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/gui_fonts.conf.in ${PROJECT_BINARY_DIR}/tests/gui_fonts.conf @ONLY)
  list(APPEND CLOSEOUT_GUI_TEST_ENVIRONMENT FONTCONFIG_FILE=${PROJECT_BINARY_DIR}/tests/gui_fonts.conf)
endif()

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
