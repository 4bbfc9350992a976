#include "output.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <ostream>
#include <string>

namespace fishbowl {
namespace {

TEST(FdOutput, WritesEverythingThroughItsBuffer) {
  std::array<int, 2> ends{};
  ASSERT_EQ(pipe(ends.data()), 0);
  std::string sent;
  for (int i = 0; i < 2000; ++i) sent += "line " + std::to_string(i) + '\n';
  {
    FdOutput output(ends[1]);
    std::ostream out(&output);
    out << sent;  // the last of it goes when the buffer does
    EXPECT_TRUE(out);
    EXPECT_EQ(output.error(), 0);
  }
  close(ends[1]);
  std::string received;
  std::array<char, 4096> chunk{};
  for (ssize_t got; (got = read(ends[0], chunk.data(), chunk.size())) > 0;) {
    received.append(chunk.data(), static_cast<std::size_t>(got));
  }
  close(ends[0]);
  EXPECT_EQ(received, sent);
}

TEST(FdOutput, RemembersWhyTheFirstWriteFailedAndWritesNoMore) {
  for (const bool flushed : {true, false}) {
    const int fd = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    FdOutput output(fd);
    std::ostream out(&output);
    // A flush fails at once; text past the buffer fails as it overflows.
    if (flushed) {
      out << "Human's Turn: " << std::flush;
    } else {
      out << std::string(5000, 'x');
    }
    EXPECT_FALSE(out) << flushed;
    EXPECT_EQ(output.error(), ENOSPC);
    // Now the descriptor writes into a pipe, which would take the text;
    // the output still refuses it, and keeps the first reason.
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    ASSERT_EQ(dup2(ends[1], fd), fd);
    close(ends[1]);
    out.clear();
    out << std::string(10000, 'x') << std::flush;
    EXPECT_FALSE(out);
    EXPECT_EQ(output.error(), ENOSPC);
    close(fd);
    char c = 0;
    EXPECT_EQ(read(ends[0], &c, 1), 0) << "wrote after a failure";
    close(ends[0]);
  }
}

}  // namespace
}  // namespace fishbowl
