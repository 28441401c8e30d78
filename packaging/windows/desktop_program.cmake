# The Windows desktop program and what it loads, beside it as Qt's own
# deployment lays it out (included by packaging/CMakeLists.txt):
#   - the plugins it loads: the Windows platform and the native style, each
#     in the folder of its kind (platforms/, styles/);
#   - the DLLs that it and the plugins import, Qt's and the MinGW runtime's,
#     found by reading the imports at install time, so no more than it needs
#     (windows/install_runtime_dlls.cmake, in the folders of
#     cmake/windows_runtime_dlls.cmake).
# windeployqt would do this on Windows; it is a Windows program and does not
# run where the Windows build is cross-built.
set(CLOSEOUT_QT_PLUGINS Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)

install(TARGETS closeout-history RUNTIME DESTINATION .)
set(programs "$<TARGET_FILE:closeout-history>")
foreach(plugin IN LISTS CLOSEOUT_QT_PLUGINS)
  get_target_property(plugin_kind ${plugin} QT_PLUGIN_TYPE)
  install(IMPORTED_RUNTIME_ARTIFACTS ${plugin} LIBRARY DESTINATION ${plugin_kind} RUNTIME DESTINATION ${plugin_kind})
  list(APPEND programs "$<TARGET_FILE:${plugin}>")
endforeach()

set(read_as_windows)
if(CMAKE_CROSSCOMPILING)
  # Read as Windows programs, with the cross build's objdump.
  set(read_as_windows "set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${CMAKE_OBJDUMP}\")")
endif()
install(CODE "${read_as_windows}
  set(CLOSEOUT_PROGRAMS \"${programs}\")
  set(CLOSEOUT_DLL_DIRS \"${CLOSEOUT_RUNTIME_DLL_DIRS}\")
  set(CLOSEOUT_DLL_DESTINATION .)
  include(\"${CMAKE_CURRENT_LIST_DIR}/install_runtime_dlls.cmake\")")
