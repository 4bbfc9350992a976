# RISC-V: 64-bit.
set(FISHBOWL_TRIPLET riscv64-linux-gnu)
set(FISHBOWL_PROCESSOR riscv64)
set(FISHBOWL_QEMU riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
