# ARM hard-float: 32-bit, built as Debian now builds it, with 64-bit file
# offsets and time.
set(FISHBOWL_TRIPLET arm-linux-gnueabihf)
set(FISHBOWL_PROCESSOR arm)
set(FISHBOWL_QEMU arm)
set(CMAKE_CXX_FLAGS_INIT "-D_FILE_OFFSET_BITS=64 -D_TIME_BITS=64")
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
