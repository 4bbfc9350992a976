# ARM: 64-bit.
set(FISHBOWL_TRIPLET aarch64-linux-gnu)
set(FISHBOWL_PROCESSOR aarch64)
set(FISHBOWL_QEMU aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
