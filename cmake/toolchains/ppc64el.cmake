# POWER: 64-bit, little-endian.
set(FISHBOWL_TRIPLET powerpc64le-linux-gnu)
set(FISHBOWL_PROCESSOR ppc64le)
set(FISHBOWL_QEMU ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
