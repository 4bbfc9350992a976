// Loaded with LD_PRELOAD, makes the system refuse entropy, as a kernel
// without getrandom(2) does.

#include <sys/types.h>

#include <cerrno>
#include <cstddef>

extern "C" ssize_t getrandom(void*, std::size_t, unsigned int) {
  errno = ENOSYS;
  return -1;
}
