# clang 14 with LLVM's C++ standard library, libc++ 14, in place of
# libstdc++.  GoogleTest must then be built from Debian's googletest
# sources (FISHBOWL_GTEST_SOURCE), and Google Benchmark, which Debian
# builds for libstdc++ alone, is left out.
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(CMAKE_DISABLE_FIND_PACKAGE_benchmark ON)
