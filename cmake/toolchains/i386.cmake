# x86: 32-bit.  Built, but not tested: qemu-user 7.2 hangs on fork with
# Debian 12's i686 C library.
set(FISHBOWL_TRIPLET i686-linux-gnu)
set(FISHBOWL_PROCESSOR i686)
set(FISHBOWL_QEMU i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
