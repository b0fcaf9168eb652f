# Cross build for 64-bit Windows with Debian's mingw-w64 toolchain (the posix-thread variant,
# which has std::thread); every program is linked statically, so it needs no DLL of its own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Packages of the target only: the host's GoogleTest is of no use to a Windows program.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No symbols in the programs (-s): a sysop unzips two small files.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -s")

# ctest and the test discovery run the programs under wine where it is installed (Debian keeps
# wine64 out of the PATH, in /usr/lib/wine).
find_program(wine_path wine64 PATHS /usr/lib/wine)
if(wine_path)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${wine_path})
endif()
