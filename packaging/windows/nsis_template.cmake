# CPack's own NSIS template, changed where it does not suit a 64-bit program
# (included by packaging/CMakeLists.txt before include(CPack), which looks
# for NSIS.template.in on CMAKE_MODULE_PATH first):
#   - the installer is a 64-bit program (NSIS's amd64 stubs), so that it runs
#     where only 64-bit Windows programs run (Wine as Debian packages it);
#   - it asks for administrator rights only where the user has them
#     ("highest"): an administrator installs for all users into Program
#     Files, anyone else for themselves into their own programs folder
#     (%LOCALAPPDATA%\Programs) instead of CPack's Documents folder;
#   - no byte order mark, which makensis would read as text of the script.
set(template_in ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
set(template_dir ${CMAKE_CURRENT_BINARY_DIR}/nsis)
file(READ ${template_in} template)

# closeout_nsis_replace(OLD NEW): every OLD becomes NEW; a template without
# OLD (another CMake's) stops the configure instead of giving a different installer.
function(closeout_nsis_replace old new)
  string(FIND "${template}" "${old}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${template_in} has no \"${old}\": check packaging/windows/nsis_template.cmake")
  endif()
  string(REPLACE "${old}" "${new}" template "${template}")
  set(template "${template}" PARENT_SCOPE)
endfunction()

string(FIND "${template}" ";" script_start)  # after the byte order mark
string(SUBSTRING "${template}" ${script_start} -1 template)
closeout_nsis_replace("; CPack install script designed for a nmake build\n"
                      "; CPack install script designed for a nmake build\nTarget amd64-unicode\n")
closeout_nsis_replace("RequestExecutionLevel admin" "RequestExecutionLevel highest")
closeout_nsis_replace("$DOCUMENTS\\@CPACK_PACKAGE_INSTALL_DIRECTORY@"
                      "$LOCALAPPDATA\\Programs\\@CPACK_PACKAGE_INSTALL_DIRECTORY@")
file(WRITE ${template_dir}/NSIS.template.in "${template}")
list(PREPEND CMAKE_MODULE_PATH ${template_dir})
