#ifndef FISHBOWL_OUTPUT_HPP_
#define FISHBOWL_OUTPUT_HPP_

#include <array>
#include <streambuf>

namespace fishbowl {

// A stream buffer that writes to a file descriptor and remembers why the
// first write failed, so that a program can still say so when it ends; a
// std::ostream only knows that something went wrong.  After a failure the
// buffered text is dropped and further text is refused.  Not copyable: it
// stands for one descriptor's output.
class FdOutput : public std::streambuf {
 public:
  explicit FdOutput(int fd) : fd_(fd) { setp(buffer_.begin(), buffer_.end()); }
  ~FdOutput() override { sync(); }

  FdOutput(const FdOutput&) = delete;
  FdOutput& operator=(const FdOutput&) = delete;

  // Returns 0 while every write has succeeded, else the errno value of the
  // first one that failed.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Writes out the buffered text.  Returns false once any write failed.
  bool drain();

  int fd_;
  int error_ = 0;
  std::array<char, 4096> buffer_{};
};

}  // namespace fishbowl

#endif  // FISHBOWL_OUTPUT_HPP_
