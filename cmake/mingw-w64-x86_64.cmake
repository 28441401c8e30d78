# Cross build for 64-bit Windows with Debian's MinGW-w64 (the posix thread
# model, so that std::thread works): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# Everything is linked statically (libgcc, libstdc++, winpthread), so the
# .exe files run on a bare Windows machine with no MinGW DLLs beside them.
# Programs built here run through Wine at build and test time (the sample
# operation, GoogleTest's test listing, CTest) when Wine is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CLOSEOUT_MINGW_PREFIX x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${CLOSEOUT_MINGW_PREFIX}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${CLOSEOUT_MINGW_PREFIX}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${CLOSEOUT_MINGW_PREFIX}-windres REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${CLOSEOUT_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Wine, quiet and in a prefix of this build's own (never the user's ~/.wine),
# without the offers to install Mono or Gecko that would wait for a click.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(CLOSEOUT_WINE NAMES wine)
  if(CLOSEOUT_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        env WINEDEBUG=-all WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix WINEDLLOVERRIDES=mscoree,mshtml=
        ${CLOSEOUT_WINE})
  endif()
endif()
