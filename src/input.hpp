#ifndef FISHBOWL_INPUT_HPP_
#define FISHBOWL_INPUT_HPP_

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace fishbowl {

// What the person types, read a block at a time from a source and taken by
// the reader a piece at a time, so that a line of any length costs no more
// memory than one block.  The bytes handed out by peek() stay valid until
// the next call of peek() or take().
//
// Not copyable: the reader's place in the input belongs to one owner.
class Input {
 public:
  // Fills `block` with the next bytes and returns how many it put there;
  // returns 0 only at the end of input.  Throws std::system_error when the
  // input cannot be read.
  using Source = std::function<std::size_t(std::span<char> block)>;

  // How much one read asks the source for.
  static constexpr std::size_t kBlockSize = std::size_t{64} * 1024;

  // Creates an input that reads from `source`.
  explicit Input(Source source);

  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Returns the bytes read but not yet taken, asking the source for a
  // block first when there are none.  Empty only at the end of input.
  // Throws what the source throws.
  std::string_view peek();

  // Marks the first `count` bytes of the last peek() as taken.
  // Requires: count is at most the size of what peek() returned.
  void take(std::size_t count);

 private:
  Source source_;
  std::vector<char> block_;
  std::size_t next_ = 0;  // the first byte not taken yet
  std::size_t end_ = 0;   // one past the last byte read; next_ <= end_
};

// Returns a source that reads the file descriptor `fd`, patiently: after a
// signal it reads again, and a non-blocking descriptor is waited for.
Input::Source fd_source(int fd);

}  // namespace fishbowl

#endif  // FISHBOWL_INPUT_HPP_
