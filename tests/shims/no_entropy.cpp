// Loaded with LD_PRELOAD, makes the system refuse entropy, as a kernel
// without getrandom(2) does.

#include <cerrno>
#include <cstddef>

extern "C" int getentropy(void*, std::size_t) {
  errno = ENOSYS;
  return -1;
}
