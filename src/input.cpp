/*
 * Hands out input from one reused block, which peek() refills only once take() has used up every
 * byte.
 */
#include "input.hpp"

#include <cassert>
#include <cerrno>
#include <system_error>
#include <utility>

#include "descriptor.hpp"

namespace fishbowl {

Input::Input(Source source) : source_(std::move(source)), block_(kBlockSize) {}

std::string_view Input::peek() {
  if (next_ == end_) {
    // What was read stays taken if the source throws.
    const std::size_t got = source_(std::span<char>(block_));
    assert(got <= block_.size() && "a source filled more than its block");
    next_ = 0;
    end_ = got;
  }
  // After a read of 0 bytes this is empty, and the next peek() asks the source again.
  return {block_.data() + next_, end_ - next_};
}

void Input::take(std::size_t count) {
  assert(count <= end_ - next_ && "took more than was read");
  next_ += count;
}

Input::Source fd_source(int fd) {
  return [fd](std::span<char> block) {
    const ssize_t got = patient_read(fd, block.data(), block.size());
    // Caught before the cast below, which would turn -1 into a huge count.
    if (got < 0) throw std::system_error(errno, std::generic_category());
    return static_cast<std::size_t>(got);
  };
}

}  // namespace fishbowl
