# Cross build for 64-bit Windows with Debian's MinGW-w64 (the posix thread
# model, so that std::thread works): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# Programs without Qt are linked statically (libgcc, libstdc++, winpthread;
# see the top CMakeLists.txt), so they run on a bare Windows machine with no
# MinGW DLLs beside them. The desktop program and its tests use the Qt for
# MinGW named by CLOSEOUT_QT_MINGW_DIR (scripts/build-windows unpacks it) and
# Debian's Qt host tools: -DCLOSEOUT_QT_MINGW_DIR=DIR -DCMAKE_PREFIX_PATH=DIR
# -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
# Programs built here run through Wine at build and test time (the sample
# operation, GoogleTest's test listing, CTest) when Wine is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CLOSEOUT_MINGW_PREFIX x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${CLOSEOUT_MINGW_PREFIX}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${CLOSEOUT_MINGW_PREFIX}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${CLOSEOUT_MINGW_PREFIX}-windres REQUIRED)

# Packages are looked for only under these roots, so the Qt for MinGW is one.
set(CMAKE_FIND_ROOT_PATH /usr/${CLOSEOUT_MINGW_PREFIX} ${CLOSEOUT_QT_MINGW_DIR})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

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
