# IBM Z: 64-bit, big-endian.
set(FISHBOWL_TRIPLET s390x-linux-gnu)
set(FISHBOWL_PROCESSOR s390x)
set(FISHBOWL_QEMU s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
