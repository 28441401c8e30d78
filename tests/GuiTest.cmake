# Qt Test programs that drive the real windows, headless (offscreen platform;
# in the Windows build under Wine, Qt's windows platform in an X display).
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

# closeout_qt_program_environment(TARGET TEST PLATFORM): on Windows, the Qt
# test program TARGET links the runtime DLLs as Qt does, and its run TEST
# finds Qt's and MinGW's DLLs and Qt's plugins where they are in the build
# (under Wine: Wine's own PATH, WINEPATH, in Windows' form of the paths) and
# draws on PLATFORM: "windows" for a window test (the cross build's tests
# run in an X display, scripts/test-windows; one at a time, as they take the
# focus), "offscreen" where no display is needed. Does nothing elsewhere.
function(closeout_qt_program_environment target test platform)
  if(NOT WIN32)
    return()
  endif()
  set_target_properties(${target} PROPERTIES CLOSEOUT_QT_PROGRAM ON)
  set(plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
  if(CMAKE_CROSSCOMPILING)
    # Wine's drive Z: is the root of the file system; its lists are split by ";".
    list(TRANSFORM CLOSEOUT_RUNTIME_DLL_DIRS PREPEND "WINEPATH=cmake_list_append:Z:" OUTPUT_VARIABLE search)
    list(PREPEND search "WINEPATH=reset:")
    set(plugins Z:${plugins})
  else()
    list(TRANSFORM CLOSEOUT_RUNTIME_DLL_DIRS PREPEND "PATH=path_list_prepend:" OUTPUT_VARIABLE search)
  endif()
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
    ${search} "QT_PLUGIN_PATH=set:${plugins}" "QT_QPA_PLATFORM=set:${platform}")
  if(platform STREQUAL "windows")
    set_property(TEST ${test} PROPERTY RESOURCE_LOCK display)
  endif()
endfunction()

# closeout_add_qt_test(TARGET): registers the Qt Test program TARGET with
# CTest under its own name. Under Wine its results reach CTest through a
# file (tests/qtest_under_wine.sh says why).
function(closeout_add_qt_test target)
  if(WIN32 AND CMAKE_CROSSCOMPILING_EMULATOR)
    add_test(NAME ${target} COMMAND sh ${PROJECT_SOURCE_DIR}/tests/qtest_under_wine.sh
             ${CMAKE_CURRENT_BINARY_DIR}/${target}.results.txt ${CMAKE_CROSSCOMPILING_EMULATOR}
             $<TARGET_FILE:${target}>)
  else()
    add_test(NAME ${target} COMMAND ${target})
  endif()
endfunction()

# closeout_gui_test_properties(TEST): what every run of a Qt Test program
# gets from CTest; further variables go on with
# set_property(TEST ... APPEND PROPERTY ENVIRONMENT ...).
# Under Wine every window and key goes through the emulated window system,
# several times slower than natively.
if(WIN32)
  set(CLOSEOUT_GUI_TEST_TIMEOUT 600)
else()
  set(CLOSEOUT_GUI_TEST_TIMEOUT 120)
endif()
function(closeout_gui_test_properties test)
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "${CLOSEOUT_GUI_TEST_ENVIRONMENT}"
    LABELS gui
    TIMEOUT ${CLOSEOUT_GUI_TEST_TIMEOUT}
    SKIP_REGULAR_EXPRESSION "${CLOSEOUT_QTEST_SKIPPED}")
endfunction()

# closeout_add_gui_test(NAME SOURCE [LIBRARIES...]): one test program per
# unit, registered with CTest under the "gui" label.
function(closeout_add_gui_test name source)
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} closeout_test_support Qt6::Test closeout_warnings)
  closeout_add_qt_test(${name})
  closeout_gui_test_properties(${name})
  closeout_qt_program_environment(${name} ${name} windows)
endfunction()
