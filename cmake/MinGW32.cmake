# Cross-builds for 32-bit Windows with Debian's MinGW-w64; the results run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

set(WIDL i686-w64-mingw32-widl --win32
  -I /usr/include/wine/wine/windows
  -L /usr/lib/i386-linux-gnu/wine/i386-windows)

# Windows promises a stack aligned to 4 bytes, where GCC would assume 16.
set(CMAKE_CXX_FLAGS_INIT "-mincoming-stack-boundary=2")

# The binaries depend on Windows' own DLLs only.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")
