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
# GoogleTest built with this toolchain lies outside the root: found through CMAKE_PREFIX_PATH.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# ctest and the test discovery run the target's programs through qemu-user with the target's
# libraries; binfmt_misc is not relied on.
find_program(cross_qemu_path ${cross_qemu})
if(cross_qemu_path)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${cross_qemu_path} -L /usr/${cross_triplet})
endif()
