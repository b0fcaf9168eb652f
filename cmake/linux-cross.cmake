# What the Linux cross toolchains share: Debian's cross compiler of cross_triplet, its
# libraries under /usr/<triplet>, and qemu-user (cross_qemu) to run what the build makes.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${cross_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${cross_triplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${cross_triplet})

set(CMAKE_FIND_ROOT_PATH /usr/${cross_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Packages of the target only: the host's GoogleTest is of no use to an ARM program.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest and the test discovery run the target's programs through qemu-user with the libraries
# they were linked with; binfmt_misc is not relied on. The library path keeps the target's
# loader to the libraries beside it (qemu finds /lib under the -L root) even where the target's
# own Debian packages are installed too (multiarch, as scripts/package.sh needs them): their
# newer libc under /lib/TRIPLET does not fit the cross toolchain's loader.
find_program(cross_qemu_path ${cross_qemu})
if(cross_qemu_path)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${cross_qemu_path} -L /usr/${cross_triplet} -E LD_LIBRARY_PATH=/lib)
endif()
