# Where the Windows desktop program's DLLs are, for its installation
# (packaging/windows/desktop_program.cmake) and for running it and its tests
# from the build tree: Qt's bin folder, and the MinGW runtime's where the
# compiler finds it (Debian's cross compiler) or beside the compiler (MinGW
# on Windows). Sets CLOSEOUT_RUNTIME_DLL_DIRS.
set(CLOSEOUT_RUNTIME_DLL_DIRS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${dll_path}")
    get_filename_component(dll_dir ${dll_path} DIRECTORY)
    list(APPEND CLOSEOUT_RUNTIME_DLL_DIRS ${dll_dir})
  endif()
endforeach()
get_filename_component(compiler_dir ${CMAKE_CXX_COMPILER} DIRECTORY)
list(APPEND CLOSEOUT_RUNTIME_DLL_DIRS ${compiler_dir})
list(REMOVE_DUPLICATES CLOSEOUT_RUNTIME_DLL_DIRS)
