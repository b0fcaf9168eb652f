# Cross build for 64-bit ARM Linux (arm64: Raspberry Pi OS 64-bit, Debian and Ubuntu on ARM)
# with Debian's g++-aarch64-linux-gnu; programs and tests run here under qemu-user.
set(cross_triplet aarch64-linux-gnu)
set(cross_qemu qemu-aarch64)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
