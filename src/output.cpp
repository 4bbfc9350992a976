/*
 * Overflow and sync both empty the buffer through drain, whose first error sticks.
 */
#include "output.hpp"

#include <cerrno>
#include <cstddef>

#include "descriptor.hpp"

namespace fishbowl {

FdOutput::int_type FdOutput::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    // The drained buffer has room, so sputc cannot recurse.
    return sputc(traits_type::to_char_type(c));
  }
  return traits_type::not_eof(c);
}

int FdOutput::sync() { return drain() ? 0 : -1; }

bool FdOutput::drain() {
  const char* next = pbase();
  while (error_ == 0 && next < pptr()) {
    const ssize_t wrote =
        patient_write(fd_, next, static_cast<std::size_t>(pptr() - next));
    if (wrote >= 0) {
      next += wrote;
    } else {
      error_ = errno;
    }
  }
  // With no room after a failure, the next character reaches overflow and is refused.
  setp(buffer_.begin(), error_ == 0 ? buffer_.end() : buffer_.begin());
  return error_ == 0;
}

}  // namespace fishbowl
