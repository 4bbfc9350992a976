# Cross-compiles with Debian's g++-<triplet> for the machine that
# FISHBOWL_TRIPLET names, and runs what it builds (the tests, and the
# programs they start) under qemu-user, from qemu-user-static, with the
# triplet's libraries from the cross compiler's packages.  Included by the
# file for each architecture beside it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${FISHBOWL_PROCESSOR})
set(CMAKE_C_COMPILER ${FISHBOWL_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${FISHBOWL_TRIPLET}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR
    /usr/bin/qemu-${FISHBOWL_QEMU}-static -L /usr/${FISHBOWL_TRIPLET})

# Libraries, headers and packages come from the triplet's folder only, so
# that nothing built for this machine is taken by mistake; GoogleTest is
# then built from Debian's googletest sources (FISHBOWL_GTEST_SOURCE).
set(CMAKE_FIND_ROOT_PATH /usr/${FISHBOWL_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
