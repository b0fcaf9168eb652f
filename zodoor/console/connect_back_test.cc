// The connect-back line's address as -CONNECT gives it.
#include <gtest/gtest.h>

#include "zodoor/console/connect_back.h"

namespace console::connect_back {
namespace {

TEST(ConnectBack, ReadsAddresses) {
  struct Case {
    const char* text;
    bool valid;
    const char* host;
    int port;
  } cases[] = {
      {"40113", true, "127.0.0.1", 40113},
      {"1", true, "127.0.0.1", 1},
      {"65535", true, "127.0.0.1", 65535},
      {"localhost:2323", true, "localhost", 2323},
      {"10.0.0.7:23", true, "10.0.0.7", 23},
      {"[::1]:40113", true, "::1", 40113},
      {"0", false, "", 0},
      {"65536", false, "", 0},
      {"-5", false, "", 0},
      {"+23", false, "", 0},
      {"23x", false, "", 0},
      {"", false, "", 0},
      {"host:", false, "", 0},
      {":23", false, "", 0},
      {"::1:23", false, "", 0},
      {"[]:23", false, "", 0},
      {"[::1]23", false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<Address> got = parseAddress(c.text);
    ASSERT_EQ(got.has_value(), c.valid);
    if (!got) continue;
    EXPECT_EQ(got->host, c.host);
    EXPECT_EQ(got->port, c.port);
    EXPECT_EQ(got->path, "");
  }
  // Anything with a slash is a socket's path, as the host wrote it.
  for (const char* path :
       {"/bbs/e/1/scratch/wwivexec.sock", "./door.sock", "scratch/x:23", "C:\\BBS\\DOOR.SOCK"}) {
    SCOPED_TRACE(path);
    std::optional<Address> got = parseAddress(path);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->path, path);
    EXPECT_EQ(describe(*got), path);
  }
  EXPECT_EQ(describe({.host = "::1", .port = 23}), "[::1]:23");
  EXPECT_EQ(describe({.host = "127.0.0.1", .port = 23}), "127.0.0.1:23");
}

}  // namespace
}  // namespace console::connect_back
