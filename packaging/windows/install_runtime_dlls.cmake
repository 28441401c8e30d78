# Run by `cmake --install` (packaging/windows/desktop_program.cmake): installs
# into CLOSEOUT_DLL_DESTINATION the DLLs of Qt and of the compiler's runtime
# that CLOSEOUT_PROGRAMS (the desktop program and its plugins) import, and
# those DLLs' own, looked for in CLOSEOUT_DLL_DIRS. Windows' own DLLs stay out.
# A DLL's name is matched without regard to case, as Windows does: reading a
# Windows program on Linux gives the names in lower case.
set(ours "^([Qq][Tt]6.*|libstdc\\+\\+-6|libgcc_s_.*|libwinpthread-1)\\.dll$")

# Every DLL of the folders, by its name in lower case; the first folder wins.
set(known)
foreach(dir IN LISTS CLOSEOUT_DLL_DIRS)
  file(GLOB dlls LIST_DIRECTORIES false ${dir}/*.dll)
  foreach(dll IN LISTS dlls)
    get_filename_component(name ${dll} NAME)
    string(TOLOWER ${name} key)
    if(NOT DEFINED dll_${key})
      set(dll_${key} ${dll})
    endif()
  endforeach()
endforeach()

set(to_read ${CLOSEOUT_PROGRAMS})
set(found)
while(to_read)
  file(GET_RUNTIME_DEPENDENCIES MODULES ${to_read}
       RESOLVED_DEPENDENCIES_VAR resolved UNRESOLVED_DEPENDENCIES_VAR unresolved
       PRE_INCLUDE_REGEXES "${ours}" PRE_EXCLUDE_REGEXES ".*" DIRECTORIES ${CLOSEOUT_DLL_DIRS})
  set(to_read)
  foreach(dependency IN LISTS resolved unresolved)
    get_filename_component(name ${dependency} NAME)
    string(TOLOWER ${name} key)
    if(NOT DEFINED dll_${key})
      message(FATAL_ERROR "${name}, which the desktop program needs, is in none of: ${CLOSEOUT_DLL_DIRS}")
    endif()
    list(FIND found ${dll_${key}} seen)
    if(seen EQUAL -1)
      list(APPEND found ${dll_${key}})
      list(APPEND to_read ${dll_${key}})
    endif()
  endforeach()
endwhile()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${CLOSEOUT_DLL_DESTINATION}" TYPE SHARED_LIBRARY FILES ${found})
