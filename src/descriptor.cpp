#include "descriptor.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace fishbowl {

namespace {

// Makes `call` until it succeeds or fails for a reason other than a signal
// or a descriptor that is not ready yet; for the latter it waits in poll(2)
// for `events` on `fd`.
template <typename Call>
ssize_t patiently(int fd, short events, Call call) {
  for (;;) {
    const ssize_t done = call();
    if (done >= 0) return done;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    pollfd ready{fd, events, 0};
    if (poll(&ready, 1, -1) < 0 && errno != EINTR) return -1;
  }
}

}  // namespace

ssize_t patient_read(int fd, char* data, std::size_t size) {
  return patiently(fd, POLLIN, [&] { return ::read(fd, data, size); });
}

ssize_t patient_write(int fd, const char* data, std::size_t size) {
  return patiently(fd, POLLOUT, [&] { return ::write(fd, data, size); });
}

}  // namespace fishbowl
