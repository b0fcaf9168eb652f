# Cross build for 32-bit ARM Linux with hardware floating point (armhf: Raspberry Pi OS
# 32-bit) with Debian's g++-arm-linux-gnueabihf; programs and tests run here under qemu-user.
set(cross_triplet arm-linux-gnueabihf)
set(cross_qemu qemu-arm)
set(CMAKE_SYSTEM_PROCESSOR arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
