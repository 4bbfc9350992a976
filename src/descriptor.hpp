#ifndef FISHBOWL_DESCRIPTOR_HPP_
#define FISHBOWL_DESCRIPTOR_HPP_

#include <sys/types.h>

#include <cstddef>

namespace fishbowl {

// read(2) and write(2) for a program that must not give up on a slow
// peer: a call interrupted by a signal is made again, and on a
// non-blocking descriptor that is not ready the call waits until it is.
// Both return what the system call returns, with errno set on -1, which
// they return only for a real failure (never EINTR or EAGAIN).
ssize_t patient_read(int fd, char* data, std::size_t size);
ssize_t patient_write(int fd, const char* data, std::size_t size);

}  // namespace fishbowl

#endif  // FISHBOWL_DESCRIPTOR_HPP_
